/*
 * Builds a machine's full name from its owner type and name.
 */
#include "framework/core/fsm/fsm_base.h"

#include "framework/core/base/type_name_pair.h"

namespace Loomkit {

std::string FsmBase::FullName() const { return TypeNamePair(OwnerType(), m_Name).ToString(); }

}  // namespace Loomkit

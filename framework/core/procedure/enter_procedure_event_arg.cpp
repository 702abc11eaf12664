/*
 * Builds the event from a pooled object, so Create sets its one field before handing it out.
 */
#include "framework/core/procedure/enter_procedure_event_arg.h"

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

EnterProcedureEventArg* EnterProcedureEventArg::Create(const Type* procedureType) {
    EnterProcedureEventArg* e = ReferencePool::Acquire<EnterProcedureEventArg>();
    e->m_ProcedureType = procedureType;
    return e;
}

}  // namespace Loomkit

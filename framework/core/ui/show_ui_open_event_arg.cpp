/*
 * Builds the open event from a pooled object, so the name must be set on each Create.
 */
#include "framework/core/ui/show_ui_open_event_arg.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

ShowUIOpenEventArg* ShowUIOpenEventArg::Create(std::string openUIName) {
    ShowUIOpenEventArg* e = ReferencePool::Acquire<ShowUIOpenEventArg>();
    e->m_OpenUIName = std::move(openUIName);
    return e;
}

}  // namespace Loomkit

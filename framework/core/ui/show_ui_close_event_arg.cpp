/*
 * Builds the close event from a pooled object, so the name must be set on each Create.
 */
#include "framework/core/ui/show_ui_close_event_arg.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

ShowUICloseEventArg* ShowUICloseEventArg::Create(std::string closeUIName) {
    ShowUICloseEventArg* e = ReferencePool::Acquire<ShowUICloseEventArg>();
    e->m_CloseUIName = std::move(closeUIName);
    return e;
}

}  // namespace Loomkit

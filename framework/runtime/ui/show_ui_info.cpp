/*
 * Takes the data for opening a UI form from the reference pool, fills it, and empties it for
 * reuse.
 */
#include "framework/runtime/ui/show_ui_info.h"

#include "framework/core/pool/reference_pool.h"

namespace LoomkitRuntime {

ShowUIInfo* ShowUIInfo::Create(const Loomkit::Type* uiLogicType, LogicFactory logicFactory,
                               const std::any& userData) {
    ShowUIInfo* info = Loomkit::ReferencePool::Acquire<ShowUIInfo>();
    info->m_UILogicType = uiLogicType;
    info->m_LogicFactory = logicFactory;
    info->m_UserData = userData;
    return info;
}

// Resetting the user data destroys the held value, so a pooled object does not keep it alive.
void ShowUIInfo::Clear() {
    m_UILogicType = nullptr;
    m_LogicFactory = nullptr;
    m_UserData.reset();
}

}  // namespace LoomkitRuntime

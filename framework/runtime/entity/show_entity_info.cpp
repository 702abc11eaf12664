/*
 * Fills and empties the pooled record that carries one show call's arguments.
 */
#include "framework/runtime/entity/show_entity_info.h"

#include "framework/core/pool/reference_pool.h"

namespace LoomkitRuntime {

ShowEntityInfo* ShowEntityInfo::Create(const Loomkit::Type* entityLogicType,
                                       LogicFactory logicFactory, const std::any& userData,
                                       engine::Transform* parent) {
    // Acquired from the pool, so it goes back through the pool and is not deleted.
    ShowEntityInfo* info = Loomkit::ReferencePool::Acquire<ShowEntityInfo>();
    info->m_EntityLogicType = entityLogicType;
    info->m_LogicFactory = logicFactory;
    info->m_UserData = userData;
    info->m_Parent = parent;
    return info;
}

void ShowEntityInfo::Clear() {
    m_EntityLogicType = nullptr;
    m_LogicFactory = nullptr;
    // Drops the copy of the caller's data, which an idle pooled record would otherwise keep alive.
    m_UserData.reset();
    m_Parent = nullptr;
}

}  // namespace LoomkitRuntime

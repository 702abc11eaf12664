/*
 * Carries an entity through init, show, update, hide and recycle, passing each step to the logic
 * component on the same object. Init and show receive the caller's data wrapped in a
 * ShowEntityInfo, which is unwrapped here, while hide data arrives unwrapped. The logic stays
 * attached through recycling, so a later show of the instance can reuse it.
 */
#include "framework/runtime/entity/entity.h"

#include <exception>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/runtime/entity/show_entity_info.h"

namespace LoomkitRuntime {

namespace {

const ShowEntityInfo* InfoOf(const std::any& userData) {
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type.
    const auto* info = std::any_cast<ShowEntityInfo*>(&userData);
    return info != nullptr ? *info : nullptr;
}

const std::any& CallerData(const std::any& userData) {
    // Static, so that the returned reference outlives the call.
    static const std::any none;
    const ShowEntityInfo* info = InfoOf(userData);
    return info != nullptr ? info->UserData() : none;
}

}  // namespace

void* Entity::Handle() const { return GetGameObject(); }

template <class TCall>
void Entity::CallLogic(const char* step, TCall&& call) {
    // After a failed init there may be no logic; the step is then skipped silently.
    if (m_EntityLogic == nullptr) return;
    try {
        call(*m_EntityLogic);
    } catch (const std::exception& exception) {
        Log::Error("Entity '[{0}]{1}' {2} with exception '{3}'.", m_Id, m_EntityAssetName, step,
                   exception.what());
    }
}

void Entity::OnInit(int entityId, const std::string& entityAssetName,
                    Loomkit::IEntityGroup* entityGroup, bool isNewInstance,
                    const std::any& userData) {
    m_Id = entityId;
    m_EntityAssetName = entityAssetName;
    if (isNewInstance) {
        m_EntityGroup = entityGroup;
    } else if (m_EntityGroup != entityGroup) {
        // An instance stays with the group it was created for; on a mismatch the logic is left as
        // it was.
        Log::Error("Entity group is inconsistent for non-new-instance entity.");
        return;
    }
    const ShowEntityInfo* info = InfoOf(userData);
    if (info == nullptr || info->EntityLogicType() == nullptr ||
        info->GetLogicFactory() == nullptr) {
        Log::Error("Entity logic type is invalid.");
        return;
    }
    if (info->Parent() != nullptr) { GetTransform()->SetParent(info->Parent()); }
    AttachLogic(*info);
}

void Entity::AttachLogic(const ShowEntityInfo& info) {
    if (m_EntityLogic != nullptr) {
        // The exact class is compared, so a subclass counts as different. Showing an instance
        // twice with the same logic class runs the logic's OnInit once; switching to another class
        // destroys the old logic and initializes the new one.
        if (typeid(*m_EntityLogic) == info.EntityLogicType()->Info()) {
            m_EntityLogic->Enabled(true);
            return;
        }
        Object::Destroy(m_EntityLogic);
        m_EntityLogic = nullptr;
    }
    m_EntityLogic = info.GetLogicFactory()(*GetGameObject(), *info.EntityLogicType());
    if (m_EntityLogic == nullptr) {
        Log::Error("Entity '{0}' can not add entity logic.", m_EntityAssetName);
        return;
    }
    m_EntityLogic->Enabled(true);
    CallLogic("OnInit", [&info](EntityLogic& logic) { logic.OnInit(info.UserData()); });
}

void Entity::OnRecycle() {
    CallLogic("OnRecycle", [](EntityLogic& logic) { logic.OnRecycle(); });
    if (m_EntityLogic != nullptr) m_EntityLogic->Enabled(false);
    // Cleared last, so that an exception logged from the logic's OnRecycle still names the
    // entity's id.
    m_Id = 0;
}

void Entity::OnShow(const std::any& userData) {
    const std::any& callerData = CallerData(userData);
    CallLogic("OnShow", [&callerData](EntityLogic& logic) { logic.OnShow(callerData); });
}

void Entity::OnHide(bool isShutdown, const std::any& userData) {
    CallLogic("OnHide",
              [isShutdown, &userData](EntityLogic& logic) { logic.OnHide(isShutdown, userData); });
    // Init may have moved the instance under the caller's parent. It returns to the group node
    // after the logic's OnHide, which therefore still sees the old parent.
    if (m_GroupNode != nullptr && GetTransform()->Parent() != m_GroupNode) {
        GetTransform()->SetParent(m_GroupNode);
    }
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    CallLogic("OnUpdate", [elapseSeconds, realElapseSeconds](EntityLogic& logic) {
        logic.OnUpdate(elapseSeconds, realElapseSeconds);
    });
}

}  // namespace LoomkitRuntime

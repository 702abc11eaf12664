#pragma once

#include <any>
#include <string>

#include "engine/core/behaviour.h"
#include "framework/core/entity/i_entity.h"

namespace engine {
class Transform;
}

namespace LoomkitRuntime {

class EntityLogic;

// The entity marker on an instance: forwards the manager's calls to the instance's logic,
// logging (not passing on) whatever the logic throws.
class Entity final : public engine::Behaviour, public Loomkit::IEntity {
public:
    int Id() const override { return m_Id; }
    const std::string& EntityAssetName() const override { return m_EntityAssetName; }
    void* Handle() const override;
    Loomkit::IEntityGroup* EntityGroup() const override { return m_EntityGroup; }
    EntityLogic* Logic() const { return m_EntityLogic; }
    // The node of the entity's group, where the instance waits while hidden.
    engine::Transform* GroupNode() const { return m_GroupNode; }
    void GroupNode(engine::Transform* node) { m_GroupNode = node; }

    // userData is the show call's ShowEntityInfo.
    void OnInit(int entityId, const std::string& entityAssetName,
                Loomkit::IEntityGroup* entityGroup, bool isNewInstance,
                const std::any& userData) override;
    void OnRecycle() override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    template <class TCall>
    void CallLogic(const char* step, TCall&& call);
    void AttachLogic(const class ShowEntityInfo& info);

    int m_Id = 0;
    std::string m_EntityAssetName;
    Loomkit::IEntityGroup* m_EntityGroup = nullptr;
    EntityLogic* m_EntityLogic = nullptr;
    engine::Transform* m_GroupNode = nullptr;
};

}  // namespace LoomkitRuntime

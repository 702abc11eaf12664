/*
 * Connects the scene to the entity manager: it installs the helper, keeps one parent node per
 * entity group and offers calls to show and hide entities. Awake fetches the manager and Start
 * gives it the object pool and the helper, so both must run before entities are shown. A show call
 * wraps logic type, factory, caller data and parent in a pooled ShowEntityInfo, which Entity
 * unwraps during init and show. The helper calls back into GetEntityGroupParent to place new
 * instances.
 */
#include "framework/runtime/entity/entity_component.h"

#include "engine/core/type_registry.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/i_object_pool_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/table/data_table.h"
#include "framework/core/table/entities_config_info.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/utility/helper.h"

namespace LoomkitRuntime {

void EntityComponent::ReadFields(engine::FieldReader& reader, EntityComponent& component) {
    reader.Field("m_EntityHelperTypeName", component.m_EntityHelperTypeName);
    reader.Field("m_CustomEntityHelper", component.m_CustomEntityHelper);
    reader.Field("m_InstanceRoot", component.m_InstanceRoot);
}

void EntityComponent::Awake() {
    LoomkitComponent::Awake();
    m_EntityManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IEntityManager>();
    if (!m_EntityManager) { Log::Fatal("Entity manager is invalid."); }
}

void EntityComponent::Start() {
    Manager().SetObjectPoolManager(Loomkit::LoomkitEntry::GetModule<Loomkit::IObjectPoolManager>());
    EntityHelperBase* helper = Helper::CreateHelper(m_EntityHelperTypeName, m_CustomEntityHelper);
    if (helper == nullptr) {
        Log::Error("Can not create entity helper.");
        return;
    }
    Helper::Adopt(helper->GetTransform(), GetTransform(), "Entity Helper");
    // The helper asks its owner for group nodes in CreateEntity; without this line instances would
    // not be placed under them.
    helper->Owner(this);
    Manager().SetEntityHelper(helper);
    // A root assigned through the component's fields is kept; otherwise one is created below this
    // component as the default parent of group nodes.
    if (m_InstanceRoot == nullptr) {
        m_InstanceRoot = engine::GameObject::Create("Entity Instances")->GetTransform();
        m_InstanceRoot->SetParent(GetTransform(), false);
        m_InstanceRoot->LocalScale(engine::Vector3::one());
    }
}

Loomkit::IEntityManager& EntityComponent::Manager() const {
    // The handle is read on every call, so a missing manager ends in an exception here rather than
    // a null dereference in the caller.
    Loomkit::IEntityManager* manager = m_EntityManager.Get();
    if (manager == nullptr) {
        throw Loomkit::LoomkitException("Entity manager is invalid.");
    }
    return *manager;
}

bool EntityComponent::AddEntityGroup(const std::string& groupName, engine::Transform* groupRoot,
                                     float autoReleaseInterval, int capacity, float expireTime) {
    if (Manager().HasEntityGroup(groupName)) { return false; }
    // A null groupRoot means the shared instance root. For the group "Enemy" the node is named
    // "Entity Group - Enemy".
    engine::Transform* root = groupRoot != nullptr ? groupRoot : m_InstanceRoot;
    engine::Transform* node = engine::GameObject::Create()->GetTransform();
    Helper::Adopt(node, root, Loomkit::Utility::Text::Format("Entity Group - {0}", groupName));
    if (!Manager().AddEntityGroup(groupName, autoReleaseInterval, capacity, expireTime)) {
        // The node exists before the manager accepts the group, so a refusal has to remove it
        // again or an empty node would stay in the scene.
        engine::Object::Destroy(node->GetGameObject());
        return false;
    }
    m_EntityGroupNodeDict[groupName] = node;
    return true;
}

EntityLogic* EntityComponent::Show(const std::string& entityAssetName, const std::string& groupName,
                                   engine::Transform* parent, engine::GameObject* entityObj,
                                   const LogicInfo& logic, const std::any& userData,
                                   bool onExistingObject) {
    // An object already in the scene keeps its present parent, overriding the argument; otherwise
    // init would move it.
    if (onExistingObject && entityObj != nullptr) parent = entityObj->GetTransform()->Parent();
    ShowEntityInfo* info = ShowEntityInfo::Create(logic.type, logic.factory, userData, parent);
    Loomkit::IEntity* entity = nullptr;
    try {
        entity = onExistingObject
                     ? Manager().ShowEntityOnInstance(entityAssetName, groupName, entityObj, info)
                     : Manager().ShowEntity(entityAssetName, groupName, entityObj, info);
    } catch (...) {
        // The info goes back to the pool on failure as well as on success. Logic code must not
        // keep a pointer to it, or to the caller data inside it, beyond the show call.
        Loomkit::ReferencePool::Release(info);
        throw;
    }
    Loomkit::ReferencePool::Release(info);
    // The cast relies on the helper having created an Entity, as DefaultEntityHelper does. The
    // result is null when no logic could be attached.
    return static_cast<Entity*>(entity)->Logic();
}

EntityLogic* EntityComponent::ShowEntityOfType(const std::string& logicTypeName,
                                               const std::string& entityAssetName,
                                               engine::Transform* parent,
                                               engine::GameObject* entityObj,
                                               const std::any& userData) {
    const engine::TypeRegistry::TypeInfo* type = engine::TypeRegistry::Find(logicTypeName);
    // An unregistered name, or a type that can't be added as a component, gives null before the
    // manager is involved.
    if (type == nullptr || type->typeInfo == nullptr || !type->addComponent) return nullptr;
    const Loomkit::Type& logicType = Loomkit::Type::Of(*type->typeInfo);
    // The logic type name doubles as the group name, so the group must have been added under
    // exactly that name.
    return Show(entityAssetName, logicTypeName, parent, entityObj,
                {&logicType, &FindOrAddRegisteredLogic}, userData, false);
}

EntityLogic* EntityComponent::FindOrAddRegisteredLogic(engine::GameObject& object,
                                                       const Loomkit::Type& logicType) {
    for (const auto& component : object.Components()) {
        // Matches the exact class, so a component of a derived class is not taken for the
        // requested one. The dynamic_cast gives null if the class is no EntityLogic.
        if (typeid(*component) == logicType.Info())
            return dynamic_cast<EntityLogic*>(component.get());
    }
    const engine::TypeRegistry::TypeInfo* type = engine::TypeRegistry::Find(logicType.Info());
    if (type == nullptr || !type->addComponent) return nullptr;
    return dynamic_cast<EntityLogic*>(type->addComponent(object));
}

engine::GameObject* EntityComponent::ConfigTemplate(const std::string& configName) const {
    const Loomkit::EntitiesConfigInfo* row = nullptr;
    auto* tables = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    // A missing table and a missing row end alike: row stays null, the name is logged and null is
    // returned.
    if (auto* table = tables->GetDataTable<Loomkit::EntitiesConfigInfo>()) {
        row = table->GetDataRow(
            [&configName](const Loomkit::EntitiesConfigInfo& r) { return r.Name == configName; });
    }
    if (row == nullptr) {
        Log::Error("EntitiesConfigInfo is null,configName:" + configName);
        return nullptr;
    }
    return engine::Resources::LoadTemplate(row->Template);
}

void EntityComponent::HideEntity(EntityLogic* entityLogic, const std::any& userData) {
    if (entityLogic == nullptr) { throw Loomkit::LoomkitException("Entity is invalid."); }
    HideEntity(entityLogic->Entity(), userData);
}

void EntityComponent::HideEntity(Entity* entity, const std::any& userData) {
    Manager().HideEntity(entity, userData);
}

std::vector<Entity*> EntityComponent::HideGroupEntity(const std::string& groupName,
                                                      const std::string* entityAssetName) {
    std::vector<Entity*> hidden;
    Loomkit::IEntityGroup* group = Manager().GetEntityGroup(groupName);
    if (group == nullptr) {
        Log::Error("Not find Group:" + groupName);
        return hidden;
    }
    // Works on a copy, because hiding entities changes the group's own list during the loop.
    const std::vector<Loomkit::IEntity*> shown = group->GetAllEntities();
    for (Loomkit::IEntity* entity : shown) {
        // A null asset name hides the whole group; otherwise entities of other assets are left
        // showing.
        if (entityAssetName != nullptr && entity->EntityAssetName() != *entityAssetName) continue;
        auto* marker = static_cast<Entity*>(entity);
        HideEntity(marker);
        hidden.push_back(marker);
    }
    return hidden;
}

engine::Transform* EntityComponent::GetEntityGroupParent(const std::string& groupName) const {
    const auto found = m_EntityGroupNodeDict.find(groupName);
    // Null for a group that was not added through AddEntityGroup, in which case
    // DefaultEntityHelper leaves the instance's parent alone.
    return found == m_EntityGroupNodeDict.end() ? nullptr : found->second;
}

const std::string& EntityComponent::AssetNameOf(const EntityLogic* logic) {
    // The method returns a reference, so the empty result needs static storage. The logic itself
    // must not be null; only its entity may be.
    static const std::string none;
    return logic->Entity() != nullptr ? logic->Entity()->EntityAssetName() : none;
}

}  // namespace LoomkitRuntime

/*
 * Shows, finds and hides entities by their C++ logic class, while the entity manager holds the
 * groups. The typed templates reduce T to a group name and, for shows, a LogicInfo, and pass these
 * to the untemplated Show, whose result is cast back to T. Shows by config name fetch a template
 * object first and then join the same path. Typed lookups ask the manager for the group of T and
 * walk its entities through ForEachLogic, so they see only what that one group holds.
 */
#pragma once

#include <any>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/base/type.h"
#include "framework/core/entity/i_entity_manager.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_helper_base.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/runtime/entity/show_entity_info.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace LoomkitRuntime {

// The scene side of the entity module: one node per group under the instance root, shows
// and hides by logic class (the group of logic T is named by T's class name).
class EntityComponent final : public LoomkitComponent {
public:
    // The largest values are the defaults of the group settings, so a group added without them
    // gets no practical limit on capacity, expiry or release interval.
    static constexpr float MaxFloat = std::numeric_limits<float>::max();
    static constexpr int MaxInt = std::numeric_limits<int>::max();

    static void ReadFields(engine::FieldReader& reader, EntityComponent& component);

    void Awake() override;
    void Start() override;

    int EntityCount() const { return Manager().EntityCount(); }
    int EntityGroupCount() const { return Manager().EntityGroupCount(); }
    Loomkit::IEntityManager& Manager() const;

    // T must be the very class used later to show or look up: the name comes from T alone, so a
    // group added for a base class is not the one a derived class asks for.
    template <class T>
    bool AddEntityGroup(float autoReleaseInterval = MaxFloat, int capacity = MaxInt,
                        float expireTime = MaxFloat) {
        return AddEntityGroup(GroupNameOf<T>(), nullptr, autoReleaseInterval, capacity, expireTime);
    }
    template <class T>
    bool AddEntityGroup(engine::Transform* groupRoot, float autoReleaseInterval = MaxFloat,
                        int capacity = MaxInt, float expireTime = MaxFloat) {
        return AddEntityGroup(GroupNameOf<T>(), groupRoot, autoReleaseInterval, capacity,
                              expireTime);
    }
    bool AddEntityGroup(const std::string& groupName, float autoReleaseInterval = MaxFloat,
                        int capacity = MaxInt, float expireTime = MaxFloat) {
        return AddEntityGroup(groupName, nullptr, autoReleaseInterval, capacity, expireTime);
    }
    // The group node goes under groupRoot, or under the instance root when it is null.
    bool AddEntityGroup(const std::string& groupName, engine::Transform* groupRoot,
                        float autoReleaseInterval, int capacity, float expireTime);

    template <class T>
    T* ShowEntity(const std::string& entityAssetName, engine::GameObject* entityObj,
                  const std::any& userData = {}) {
        return ShowEntity<T>(entityAssetName, nullptr, entityObj, userData);
    }
    template <class T>
    T* ShowEntity(const std::string& entityAssetName, engine::Transform* parent,
                  engine::GameObject* entityObj, const std::any& userData = {}) {
        // The closing false is onExistingObject; AddEntityAndShow passes true. A null from Show
        // stays null through the cast, so callers have one result to test.
        return dynamic_cast<T*>(Show(entityAssetName, GroupNameOf<T>(), parent, entityObj,
                                     InfoFor<T>(), userData, false));
    }
    // The template comes from the EntitiesConfig row whose Name is configName.
    template <class T>
    T* ShowEntityFormConfig(const std::string& configName, const std::string& entityAssetName,
                            const std::any& userData = {}) {
        return ShowEntityFormConfig<T>(configName, entityAssetName, nullptr, userData);
    }
    // A std::string in second place selects the two-name overload above and is read as the asset
    // name, so user data that is a string has to be wrapped in std::any first.
    template <class T>
    T* ShowEntityFormConfig(const std::string& entityAssetName, const std::any& userData = {}) {
        return ShowEntityFormConfig<T>(entityAssetName, entityAssetName, nullptr, userData);
    }
    template <class T>
    T* ShowEntityFormConfig(const std::string& entityAssetName, engine::Transform* parent,
                            const std::any& userData = {}) {
        return ShowEntityFormConfig<T>(entityAssetName, entityAssetName, parent, userData);
    }
    template <class T>
    T* ShowEntityFormConfig(const std::string& configName, const std::string& entityAssetName,
                            engine::Transform* parent, const std::any& userData = {}) {
        // Without a template the call ends in nullptr here and Show is not entered.
        engine::GameObject* entityObj = ConfigTemplate(configName);
        return entityObj != nullptr ? ShowEntity<T>(entityAssetName, parent, entityObj, userData)
                                    : nullptr;
    }
    // Makes an existing scene object an entity of logic T without cloning it; it keeps its parent.
    template <class T>
    T* AddEntityAndShow(const std::string& entityAssetName, engine::GameObject* entityObj,
                        const std::any& userData = {}) {
        return dynamic_cast<T*>(Show(entityAssetName, GroupNameOf<T>(), nullptr, entityObj,
                                     InfoFor<T>(), userData, true));
    }

    // Shows an entity whose logic class a higher layer registered by name with the engine's
    // type registry, in the group of that name. nullptr when no component class of that name
    // is registered, so that a lower layer can show what may not exist yet.
    EntityLogic* ShowEntityOfType(const std::string& logicTypeName,
                                  const std::string& entityAssetName, engine::Transform* parent,
                                  engine::GameObject* entityObj, const std::any& userData = {});

    void HideEntity(EntityLogic* entityLogic, const std::any& userData = {});
    void HideEntity(Entity* entity, const std::any& userData = {});
    // Hides every shown entity of group T (only those of entityAssetName when given), in
    // show order; returns the hidden entities.
    template <class T>
    std::vector<Entity*> HideGroupEntity() {
        // A null asset name tells the private overload to take the whole group; the overload below
        // passes the address of its argument instead.
        return HideGroupEntity(GroupNameOf<T>(), nullptr);
    }
    template <class T>
    std::vector<Entity*> HideGroupEntity(const std::string& entityAssetName) {
        return HideGroupEntity(GroupNameOf<T>(), &entityAssetName);
    }

    template <class T>
    T* GetEntity() const {
        return GetEntity<T>([](T*) { return true; });
    }
    template <class T>
    T* GetEntity(const std::function<bool(T*)>& condition) const {
        T* found = nullptr;
        ForEachLogic<T>([&](T* logic) {
            // ForEachLogic cannot stop early, so the null test keeps the first match and spares
            // the later logics the condition. With three logics of which the second and third
            // match, condition runs twice and the second is returned.
            if (found == nullptr && condition(logic)) found = logic;
        });
        return found;
    }
    template <class T>
    T* GetEntity(const std::string& entityAssetName) const {
        return GetEntity<T>(
            [&entityAssetName](T* logic) { return AssetNameOf(logic) == entityAssetName; });
    }
    template <class T>
    void GetEntities(std::vector<T*>& results) const {
        GetEntities<T>([](T*) { return true; }, results);
    }
    template <class T>
    void GetEntities(const std::function<bool(T*)>& condition, std::vector<T*>& results) const {
        // Results are replaced, not appended to. Clearing comes before the group lookup, so a
        // group that does not exist leaves an empty list rather than the caller's old entries.
        results.clear();
        ForEachLogic<T>([&](T* logic) {
            if (condition(logic)) results.push_back(logic);
        });
    }
    template <class T>
    void GetEntities(const std::string& entityAssetName, std::vector<T*>& results) const {
        GetEntities<T>(
            [&entityAssetName](T* logic) { return AssetNameOf(logic) == entityAssetName; },
            results);
    }
    template <class T>
    Loomkit::IEntityGroup* GetEntityGroup() const {
        return Manager().GetEntityGroup(GroupNameOf<T>());
    }
    std::vector<Loomkit::IEntityGroup*> GetAllEntityGroups() const {
        return Manager().GetAllEntityGroups();
    }
    engine::Transform* GetEntityGroupParent(const std::string& groupName) const;
    engine::Transform* InstanceRoot() const { return m_InstanceRoot; }

    template <class T>
    static const std::string& GroupNameOf() {
        // One string per T, built on the first call and kept until the program ends, so the
        // returned reference can be held and repeated lookups build no new string.
        static const std::string name(Loomkit::Type::Of<T>().Name());
        return name;
    }

    // Scene settings.
    std::string m_EntityHelperTypeName = "LoomkitRuntime::DefaultEntityHelper";
    EntityHelperBase* m_CustomEntityHelper = nullptr;
    engine::Transform* m_InstanceRoot = nullptr;

private:
    // What the templates know about T, in a form without T, so that Show can be a single ordinary
    // function. The factory is a plain function pointer, which is why the lambda in InfoFor
    // captures nothing.
    struct LogicInfo {
        const Loomkit::Type* type;
        ShowEntityInfo::LogicFactory factory;
    };
    template <class T>
    static LogicInfo InfoFor() {
        static_assert(std::is_base_of_v<EntityLogic, T>, "entities are shown by their logic class");
        return {&Loomkit::Type::Of<T>(),
                [](engine::GameObject& object, const Loomkit::Type&) -> EntityLogic* {
                    for (const auto& component : object.Components()) {
                        // typeid compares the exact class, where dynamic_cast would also accept a
                        // derived one. If T is Pet and the object carries only a Cat derived from
                        // Pet, nothing matches and a Pet is added beside it. An exact match is
                        // also what makes the static_cast below valid.
                        if (typeid(*component) == typeid(T))
                            return static_cast<T*>(component.get());
                    }
                    return object.AddComponent<T>();
                }};
    }
    template <class T, class TVisit>
    void ForEachLogic(TVisit&& visit) const {
        // A group that was not added counts as empty: nothing is visited, and the typed lookups
        // return nullptr or an empty list.
        Loomkit::IEntityGroup* group = Manager().GetEntityGroup(GroupNameOf<T>());
        if (group == nullptr) return;
        for (Loomkit::IEntity* entity : group->GetAllEntities()) {
            // The static_cast relies on the manager's entities all being this runtime's Entity
            // class. The dynamic_cast then skips entities with no logic yet as well as those whose
            // logic is not a T, so visit gets no null.
            if (T* logic = dynamic_cast<T*>(static_cast<Entity*>(entity)->Logic())) visit(logic);
        }
    }
    static const std::string& AssetNameOf(const EntityLogic* logic);
    // Has the signature of ShowEntityInfo::LogicFactory, so it fits LogicInfo::factory where the
    // class is known only at run time and arrives as logicType.
    static EntityLogic* FindOrAddRegisteredLogic(engine::GameObject& object,
                                                 const Loomkit::Type& logicType);

    EntityLogic* Show(const std::string& entityAssetName, const std::string& groupName,
                      engine::Transform* parent, engine::GameObject* entityObj,
                      const LogicInfo& logic, const std::any& userData, bool onExistingObject);
    engine::GameObject* ConfigTemplate(const std::string& configName) const;
    std::vector<Entity*> HideGroupEntity(const std::string& groupName,
                                         const std::string* entityAssetName);

    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IEntityManager> m_EntityManager;
    std::unordered_map<std::string, engine::Transform*> m_EntityGroupNodeDict;
};

}  // namespace LoomkitRuntime

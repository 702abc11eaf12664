#pragma once

#include <any>

#include "framework/core/base/type.h"
#include "framework/core/pool/i_reference.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LoomkitRuntime {

class EntityLogic;

// What one show call hands to the entity marker: the logic class, the caller's user data
// and an optional parent. Pooled; the component releases it when the call returns.
class ShowEntityInfo final : public Loomkit::IReference {
public:
    // Finds the logic of exactly the class on the object, or adds one.
    using LogicFactory = EntityLogic* (*)(engine::GameObject& object,
                                          const Loomkit::Type& logicType);

    static ShowEntityInfo* Create(const Loomkit::Type* entityLogicType, LogicFactory logicFactory,
                                  const std::any& userData, engine::Transform* parent = nullptr);

    const Loomkit::Type* EntityLogicType() const { return m_EntityLogicType; }
    LogicFactory GetLogicFactory() const { return m_LogicFactory; }
    const std::any& UserData() const { return m_UserData; }
    engine::Transform* Parent() const { return m_Parent; }
    void Parent(engine::Transform* parent) { m_Parent = parent; }
    void Clear() override;

private:
    const Loomkit::Type* m_EntityLogicType = nullptr;
    LogicFactory m_LogicFactory = nullptr;
    std::any m_UserData;
    engine::Transform* m_Parent = nullptr;
};

}  // namespace LoomkitRuntime

#pragma once

#include <any>

#include "framework/core/base/type.h"
#include "framework/core/pool/i_reference.h"

namespace engine {
class GameObject;
}

namespace LoomkitRuntime {

class UIFormLogic;

// What one open call hands to the form: the logic class and the caller's user data.
class ShowUIInfo final : public Loomkit::IReference {
public:
    // Finds the logic of exactly the class on the object, or adds one.
    using LogicFactory = UIFormLogic* (*)(engine::GameObject& object);

    static ShowUIInfo* Create(const Loomkit::Type* uiLogicType, LogicFactory logicFactory,
                              const std::any& userData);

    const Loomkit::Type* UILogicType() const { return m_UILogicType; }
    LogicFactory GetLogicFactory() const { return m_LogicFactory; }
    const std::any& UserData() const { return m_UserData; }
    void Clear() override;

private:
    const Loomkit::Type* m_UILogicType = nullptr;
    LogicFactory m_LogicFactory = nullptr;
    std::any m_UserData;
};

}  // namespace LoomkitRuntime

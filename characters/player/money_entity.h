#pragma once

#include <any>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_logic.h"
#include "scene/i_money_item_interface.h"

namespace engine {
class Transform;
}

class DataWorld;
class MoneyData;
namespace LoomkitRuntime {
class EntityComponent;
}

// A banknote that jumps to a target and, when it carries a value, credits it to the current
// world's gold on landing.
class MoneyEntity final : public LoomkitRuntime::EntityLogic, public IMoneyItemInterface {
public:
    static constexpr float jumpTime = 0.4f;
    // MoneyData.Space: the spawn position is in world space (0) or the parent's space (1).
    static constexpr int kWorldSpace = WorldSpace;
    static constexpr int kSelfSpace = LocalSpace;

    MoneyData* Data = nullptr;
    double MoneyValue = 0;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // Re-parents the note to parent (none: the world) and after delayTime jumps to endPos in
    // the parent's space with jump power height; lands in JumpFinish.
    void JumpGetGold(engine::Transform* parent, engine::Vector3 endPos, float height,
                     float delayTime) override;
    void JumpFinish() override;
    double GetMoneyValue() const override { return MoneyValue; }
    void SetMoneyValue(double value) override { MoneyValue = value; }

private:
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    Loomkit::ModuleRef<DataWorld> m_DataWorld;
};

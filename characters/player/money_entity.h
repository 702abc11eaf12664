#pragma once

#include <any>

#include "framework/runtime/entity/entity_logic.h"

namespace engine {
class Transform;
}

class MoneyData;

// A banknote that jumps to a target and, when it carries a value, credits it to the current
// world's gold on landing.
class MoneyEntity final : public LoomkitRuntime::EntityLogic {
public:
    static constexpr float jumpTime = 0.4f;
    // MoneyData.Space: the spawn position is in world space (0) or the parent's space (1).
    static constexpr int kWorldSpace = 0;
    static constexpr int kSelfSpace = 1;

    MoneyData* Data = nullptr;
    double MoneyValue = 0;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // Re-parents the note to parent (none: the world) and after delayTime jumps to endPos in
    // the parent's space with jump power height; lands in JumpFinish.
    void JumpGetGold(engine::Transform* parent, engine::Vector3 endPos, float height,
                     float delayTime);
    void JumpFinish();
};

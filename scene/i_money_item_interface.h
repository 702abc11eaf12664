#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// A money item (banknote) shown by the money piles and the unlock points: it holds a value
// and credits it to the world's money when it lands on whoever collected it.
class IMoneyItemInterface {
public:
    // The registered logic type and the entity asset name of the money item.
    static constexpr const char* LogicTypeName = "MoneyEntity";
    static constexpr const char* EntityAssetName = "MoneyEntity";
    // MoneyData.Space: the spawn position is in world space or in the parent's space.
    static constexpr int WorldSpace = 0;
    static constexpr int LocalSpace = 1;

    virtual ~IMoneyItemInterface() = default;
    virtual double GetMoneyValue() const = 0;
    virtual void SetMoneyValue(double value) = 0;
    // Re-parents the item to parent (none: the world) and after delayTime jumps to endPos in
    // the parent's space with jump power height; on landing the value is credited and the
    // item hides.
    virtual void JumpGetGold(engine::Transform* parent, engine::Vector3 endPos, float height,
                             float delayTime) = 0;
    // Credits the value (when above 0) and hides the item.
    virtual void JumpFinish() = 0;
};

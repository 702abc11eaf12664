#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "framework/core/pool/i_reference.h"

namespace LoomkitRuntime {

// The flight of one coin icon: from StartPos out to a bend point for t1 seconds, then in to
// EndPos for t2 seconds (anchored coordinates of the coin's parent; x and y are used), and
// CallBack with the coin's object when it lands. Pooled; Clear keeps the values.
class CoinFlyInfo : public Loomkit::IReference {
public:
    using Landed = std::function<void(engine::GameObject*)>;

    // t1 = 0.7 x flyTime, t2 = 0.3 x flyTime.
    static CoinFlyInfo* Create(engine::Vector3 startPos, engine::Vector3 endPos, float flyTime,
                               Landed callback);
    static CoinFlyInfo* Create(engine::Vector3 startPos, engine::Vector3 endPos, float t1, float t2,
                               Landed callback);

    void Clear() override {}

    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    Landed CallBack;
    float t1 = 0.6f;
    float t2 = 0.2f;
};

}  // namespace LoomkitRuntime

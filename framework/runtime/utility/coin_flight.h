#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/runtime/utility/coin_fly_info.h"

namespace LoomkitRuntime {

// The path of a flying coin, stepped on scaled frame time: out from the start to a random
// bend point, eased with InOutSine over t1, then from the bend point to EndPos over t2. The
// inward leg starts in the frame the outward one ends. The coin's view applies the positions.
class CoinFlight {
public:
    enum class Leg { Out, In, Landed };

    // Starts at `start` (the coin's local position once placed at StartPos) and picks the
    // bend point: start + (a, b) with a in -200..249 and b in 50..249 (engine integer random).
    void Begin(engine::Vector3 start, const CoinFlyInfo& info);
    // Advances the clock and gives the anchored position for this frame. Returns true in the
    // frame the coin lands (once).
    bool Step(float deltaTime, engine::Vector2& anchoredPosition);

    Leg CurrentLeg() const { return m_Leg; }
    engine::Vector3 Bend() const { return m_Bend; }

private:
    static engine::Vector2 Lerp(engine::Vector3 from, engine::Vector3 to, float clock,
                                float duration);

    engine::Vector3 m_Start;
    engine::Vector3 m_Bend;
    engine::Vector3 m_End;
    float m_T1 = 0;
    float m_T2 = 0;
    float m_Clock = 0;
    Leg m_Leg = Leg::Landed;
};

}  // namespace LoomkitRuntime

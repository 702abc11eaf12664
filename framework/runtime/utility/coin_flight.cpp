/*
 * Computes a coin's two-leg path without touching any scene object. Begin fixes the points and
 * durations and resets the clock; Step then advances the current leg and moves on to the next when
 * its time is up.
 */
#include "framework/runtime/utility/coin_flight.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/core/utility/curve.h"
#include "framework/core/utility/ease_curve.h"

namespace LoomkitRuntime {

void CoinFlight::Begin(engine::Vector3 start, const CoinFlyInfo& info) {
    m_Start = start;
    const int a = engine::Random::Range(-200, 250);
    const int b = engine::Random::Range(50, 250);
    m_Bend = start + engine::Vector3{static_cast<float>(a), static_cast<float>(b), 0};
    m_End = info.EndPos;
    m_T1 = info.t1;
    m_T2 = info.t2;
    m_Clock = 0;
    m_Leg = Leg::Out;
}

engine::Vector2 CoinFlight::Lerp(engine::Vector3 from, engine::Vector3 to, float clock,
                                 float duration) {
    // A zero or negative duration counts as finished, which avoids the division and puts the coin
    // at the leg's end.
    const float p = duration > 0 ? std::clamp(clock / duration, 0.0f, 1.0f) : 1.0f;
    const float v = std::clamp(Loomkit::Curves::InOutSine::Singleton().Evaluate(p), 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * v, from.y + (to.y - from.y) * v};
}

bool CoinFlight::Step(float deltaTime, engine::Vector2& anchoredPosition) {
    if (m_Leg == Leg::Out) {
        m_Clock += deltaTime;
        anchoredPosition = Lerp(m_Start, m_Bend, m_Clock, m_T1);
        if (m_Clock < m_T1) return false;
        // The overshoot is dropped and the inward leg gets this frame's full delta: with t1 0.7, a
        // clock of 0.68 and a delta of 0.05, it starts at 0.05, not 0.03.
        m_Clock = 0;
        m_Leg = Leg::In;
    }
    if (m_Leg != Leg::In) return false;
    m_Clock += deltaTime;
    anchoredPosition = Lerp(m_Bend, m_End, m_Clock, m_T2);
    if (m_Clock < m_T2) return false;
    m_Leg = Leg::Landed;
    return true;
}

}  // namespace LoomkitRuntime

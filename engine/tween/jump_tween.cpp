/*
 * Moves a transform along an eased line and adds a parabola in y for each hop.
 */
#include "engine/tween/jump_tween.h"

#include <cmath>

namespace engine {

void JumpTween::Setup(Transform& transform, Vector3 end, float power, int jumps, float duration,
                      bool local) {
    Init(duration, &transform);
    m_Transform = &transform;
    m_End = end;
    m_Power = power;
    m_Jumps = jumps > 0 ? jumps : 1;
    m_Local = local;
}

void JumpTween::Begin() {
    m_From = m_Local ? m_Transform->LocalPosition() : m_Transform->Position();
}

void JumpTween::Apply(float eased, float linear) {
    Vector3 p = m_End;
    if (linear < 1.0f) {
        p = Vector3::LerpUnclamped(m_From, m_End, eased);
        // Hops follow linear time, so they last equally long under any ease. With 3 jumps, linear
        // 0.25 gives hops 0.75 and u 0.75, which lifts by 0.75 of m_Power; the peak is at u = 0.5.
        const float hops = linear * static_cast<float>(m_Jumps);
        const float u = hops - std::floor(hops);
        p.y += m_Power * 4.0f * u * (1.0f - u);
    }
    if (m_Local)
        m_Transform->LocalPosition(p);
    else
        m_Transform->Position(p);
}

void JumpTween::Recycle() {
    Tween::Recycle();
    m_Transform.Reset();
}

}  // namespace engine

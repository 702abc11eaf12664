/*
 * Reads the start value once through a getter, then writes each blended value through a setter.
 */
#include "engine/tween/value_tween.h"

#include <utility>

namespace engine {

void ValueTween::Setup(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float duration, const void* target, const Object* owner) {
    Init(duration, target != nullptr ? target : owner);
    m_Owner = owner;
    // Tells a tween that never had an owner from one whose owner is gone, as m_Owner is null in
    // both.
    m_Guarded = owner != nullptr;
    m_Getter = std::move(getter);
    m_Setter = std::move(setter);
    m_End = end;
}

void ValueTween::Begin() { m_From = m_Getter ? m_Getter() : Vector3::zero(); }

void ValueTween::Apply(float eased, float) {
    if (m_Setter) m_Setter(eased >= 1.0f ? m_End : Vector3::LerpUnclamped(m_From, m_End, eased));
}

// Clearing the functions frees whatever they captured while the tween waits in the pool.
void ValueTween::Recycle() {
    Tween::Recycle();
    m_Getter = nullptr;
    m_Setter = nullptr;
    m_Owner.Reset();
    m_Guarded = false;
}

}  // namespace engine

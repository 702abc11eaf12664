/*
 * Drives one property of a transform, chosen by m_Kind, from its value at the start of play to a
 * set end. Setup stores the request, Begin reads the start value, and Apply blends between the
 * two. Positions and scales use m_From and m_End, while turns use the two quaternions.
 */
#include "engine/tween/transform_tween.h"

namespace engine {

void TransformTween::Setup(Transform& transform, Kind kind, Vector3 end, float duration) {
    Init(duration, &transform);
    m_Transform = &transform;
    m_Kind = kind;
    m_End = end;
}

void TransformTween::Begin() {
    Transform& t = *m_Transform;
    switch (m_Kind) {
        case Kind::Move:
            m_From = t.Position();
            break;
        case Kind::LocalMove:
            m_From = t.LocalPosition();
            break;
        case Kind::Scale:
            m_From = t.LocalScale();
            break;
        case Kind::Rotate:
            m_FromRotation = t.Rotation();
            // m_End holds Euler angles here, turned into a quaternion once so that Apply can
            // slerp.
            m_EndRotation = Quaternion::Euler(m_End);
            break;
        case Kind::LocalRotate:
            m_FromRotation = t.LocalRotation();
            m_EndRotation = Quaternion::Euler(m_End);
            break;
        case Kind::LookAt:
        case Kind::LookDirection: {
            m_FromRotation = t.Rotation();
            // For LookAt m_End is a point, for LookDirection the direction itself. The direction
            // is fixed here, so moving the transform later does not change the aim.
            const Vector3 direction = m_Kind == Kind::LookAt ? m_End - t.Position() : m_End;
            // A direction shorter than about 1e-5 has no usable heading, so the rotation stays as
            // it is.
            m_EndRotation = direction.SqrMagnitude() > 1e-10f ? Quaternion::LookRotation(direction)
                                                              : m_FromRotation;
            break;
        }
    }
}

void TransformTween::Apply(float eased, float) {
    Transform& t = *m_Transform;
    switch (m_Kind) {
        case Kind::Move:
            // At 1 or above the end is written as given, free of rounding error. Eased values
            // below 0, as InBack gives, carry it back past the start.
            t.Position(eased >= 1.0f ? m_End : Vector3::LerpUnclamped(m_From, m_End, eased));
            break;
        case Kind::LocalMove:
            t.LocalPosition(eased >= 1.0f ? m_End : Vector3::LerpUnclamped(m_From, m_End, eased));
            break;
        case Kind::Scale:
            t.LocalScale(eased >= 1.0f ? m_End : Vector3::LerpUnclamped(m_From, m_End, eased));
            break;
        case Kind::Rotate:
        case Kind::LookAt:
        case Kind::LookDirection:
            t.Rotation(Quaternion::SlerpUnclamped(m_FromRotation, m_EndRotation, eased));
            break;
        case Kind::LocalRotate:
            t.LocalRotation(Quaternion::SlerpUnclamped(m_FromRotation, m_EndRotation, eased));
            break;
    }
}

// The old start and end values can stay, since Setup and Begin overwrite those the next use reads.
void TransformTween::Recycle() {
    Tween::Recycle();
    m_Transform.Reset();
}

}  // namespace engine

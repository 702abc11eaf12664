/*
 * Supplies a projector's material on demand and the matrix that takes world points into its clip
 * space.
 */
#include "engine/render/projector.h"

#include "engine/core/transform.h"

namespace engine {

Material& Projector::GetMaterial() {
    if (!m_Material) m_Material = std::make_shared<Material>("Projector", Color::white());
    return *m_Material;
}

Matrix4x4 Projector::ViewProjection() const {
    const Transform* t = GetTransform();
    // Unit scale keeps the object's own scale from stretching the projection.
    const Matrix4x4 toWorld = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one());
    // Flips Z after the inverse, so a point at local z 5 gets view z -5.
    const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * toWorld.Inverse();
    const float s = m_OrthographicSize;
    const Matrix4x4 projection =
        m_Orthographic
            ? Matrix4x4::Ortho(-s, s, -s, s, m_NearClipPlane, m_FarClipPlane)
            : Matrix4x4::Perspective(m_FieldOfView, 1.0f, m_NearClipPlane, m_FarClipPlane);
    return projection * view;
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/material.h"

namespace engine {

// Throws its material's "_ShadowTex" along its forward axis onto the meshes below it (those
// not on an ignored layer), darkening them where the texture is lit: a projected shadow.
// Square, orthographic or perspective.
class Projector final : public Component {
public:
    static constexpr const char* ShadowTextureName = "_ShadowTex";

    bool Enabled() const { return m_Enabled; }
    void Enabled(bool enabled) { m_Enabled = enabled; }
    bool Orthographic() const { return m_Orthographic; }
    void Orthographic(bool value) { m_Orthographic = value; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void OrthographicSize(float value) { m_OrthographicSize = value; }
    float FieldOfView() const { return m_FieldOfView; }
    void FieldOfView(float value) { m_FieldOfView = value; }
    float NearClipPlane() const { return m_NearClipPlane; }
    void NearClipPlane(float value) { m_NearClipPlane = value; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void FarClipPlane(float value) { m_FarClipPlane = value; }
    int IgnoreLayers() const { return m_IgnoreLayers; }
    void IgnoreLayers(int mask) { m_IgnoreLayers = mask; }
    bool Receives(int layer) const {
        return layer < 0 || layer > 31 || !(m_IgnoreLayers >> layer & 1);
    }
    float Strength() const { return m_Strength; }
    void Strength(float value) { m_Strength = value; }
    // Its own material, made on first use.
    Material& GetMaterial();
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }

    // World to the projector's clip space.
    Matrix4x4 ViewProjection() const;

private:
    bool m_Enabled = true;
    bool m_Orthographic = false;
    float m_OrthographicSize = 10.0f;
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.1f;
    float m_FarClipPlane = 100.0f;
    int m_IgnoreLayers = 0;
    float m_Strength = 0.35f;
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/texture.h"

namespace engine {

// Draws one of the primitive meshes at its transform, in a colour, optionally textured: its
// own, or those of a shared material while it has one.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType mesh, Color color = Color::white())
        : m_Mesh(mesh), m_Color(color) {}

    bool Enabled() const { return m_Enabled; }
    void Enabled(bool enabled) { m_Enabled = enabled; }
    PrimitiveType Mesh() const { return m_Mesh; }
    void Mesh(PrimitiveType mesh) { m_Mesh = mesh; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    // Copies the material's colour and texture into this renderer (it no longer shares one).
    void SetMaterial(const Material& material) {
        m_Color = material.GetColor();
        m_Texture = material.GetTexture();
        m_SharedMaterial.reset();
    }
    const std::shared_ptr<Material>& SharedMaterial() const { return m_SharedMaterial; }
    void SharedMaterial(std::shared_ptr<Material> material) {
        m_SharedMaterial = std::move(material);
    }
    // What is drawn: the shared material's colour and texture while there is one.
    Color DrawColor() const { return m_SharedMaterial ? m_SharedMaterial->GetColor() : m_Color; }
    const Texture* DrawTexture() const {
        return m_SharedMaterial ? m_SharedMaterial->GetTexture().get() : m_Texture.get();
    }

private:
    bool m_Enabled = true;
    PrimitiveType m_Mesh = PrimitiveType::Cube;
    Color m_Color = Color::white();
    std::shared_ptr<Texture> m_Texture;
    std::shared_ptr<Material> m_SharedMaterial;
};

}  // namespace engine

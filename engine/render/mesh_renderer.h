#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/texture.h"

namespace engine {

// Draws one of the primitive meshes at its transform, in a colour, optionally textured.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType mesh, Color color = Color::white())
        : mesh_(mesh), color_(color) {}

    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled) { enabled_ = enabled; }
    PrimitiveType Mesh() const { return mesh_; }
    void Mesh(PrimitiveType mesh) { mesh_ = mesh; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

private:
    bool enabled_ = true;
    PrimitiveType mesh_ = PrimitiveType::Cube;
    Color color_ = Color::white();
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine

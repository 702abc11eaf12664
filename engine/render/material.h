#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {

// How a mesh is drawn: its colour and, optionally, a texture. A MeshRenderer either copies a
// material into its own settings or shares one, so that changing the shared material changes
// every renderer that uses it.
class Material {
public:
    Material() = default;
    Material(std::string name, Color color, std::shared_ptr<Texture> texture = {})
        : m_Name(std::move(name)), m_Color(color), m_Texture(std::move(texture)) {}

    const std::string& Name() const { return m_Name; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    // Named render textures a shader reads ("_ShadowTex" of a projector).
    void SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    const RenderTexture* GetRenderTexture(const std::string& name) const;

    // A material asset of the assets folder by resource path ("Materials/VipGold", a JSON file
    // {"color": "#RRGGBB[AA]"}), loaded once and shared. Throws std::runtime_error naming the
    // file and what is wrong.
    static std::shared_ptr<Material> Load(std::string_view resourcePath);

private:
    std::string m_Name;
    Color m_Color = Color::white();
    std::shared_ptr<Texture> m_Texture;
    std::vector<std::pair<std::string, std::shared_ptr<RenderTexture>>> m_RenderTextures;
};

}  // namespace engine

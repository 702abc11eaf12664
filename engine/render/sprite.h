#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "engine/render/texture.h"

namespace engine {

// A picture: a texture (shared), the part of it used, and the border kept unscaled when
// drawn sliced (left, bottom, right, top in pixels).
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector4 border, std::string name);

    // The PNG at `path`, loaded once and shared; null (error logged) when unreadable. Without
    // a border given, the border comes from "borders.json" in the same folder (name ->
    // [left, bottom, right, top]) when it lists the sprite.
    static std::shared_ptr<Sprite> Load(const std::string& path, Vector4 border = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name,
                                          Vector4 border = {});

    const std::string& Name() const { return m_Name; }
    const Texture* GetTexture() const { return m_Texture.get(); }
    Rect TextureRect() const { return m_Rect; }
    Vector4 Border() const { return m_Border; }
    void Border(Vector4 border) { m_Border = border; }
    float PixelsPerUnit() const { return 100.0f; }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vector4 m_Border;
    std::string m_Name;
};

}  // namespace engine

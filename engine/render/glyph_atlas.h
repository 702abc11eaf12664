#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/texture.h"

namespace engine {

struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the bottom edge of the cell
    int width = 0;
    int height = 0;
};

// Every glyph drawn so far, packed in rows into one texture. When the texture is full it
// starts over; Generation() changes then, so cached texture coordinates must be rebuilt.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    const AtlasGlyph& Get(char32_t code, int size, bool bold);
    const Texture& AtlasTexture() const { return m_Texture; }
    std::uint64_t Generation() const { return m_Generation; }

private:
    GlyphAtlas();
    void Reset();

    static constexpr int kSize = 2048;
    Texture m_Texture;
    std::map<std::tuple<char32_t, int, bool>, AtlasGlyph> m_Glyphs;
    int m_PenX = 0, m_PenY = 0, m_RowHeight = 0;
    std::uint64_t m_Generation = 1;
};

}  // namespace engine

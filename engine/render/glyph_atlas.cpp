/*
 * Packs glyph bitmaps into one square texture, row by row, and hands out their texture
 * coordinates. Get returns a stored glyph or has FontLibrary rasterize it, copies its alpha in at
 * the pen and moves the pen on. A full texture makes Get call Reset, which voids earlier
 * coordinates and references.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/render/font_library.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : m_Texture(kSize, kSize) {
    m_Texture.Name("glyph atlas");
    Reset();
}

void GlyphAtlas::Reset() {
    m_Glyphs.clear();
    m_PenX = m_PenY = m_RowHeight = 0;
    auto& pixels = m_Texture.MutablePixels();
    // Colour is white everywhere and only alpha varies, so sampling between texels at a glyph's
    // edge cannot darken it.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
    ++m_Generation;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t code, int size, bool bold) {
    const auto key = std::make_tuple(code, size, bold);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;
    GlyphBitmap bitmap;
    AtlasGlyph glyph;
    // Failures are stored with zero size and not retried until a Reset. The size limit also ends
    // the recursion below, since an accepted glyph always fits an empty texture.
    if (!FontLibrary::Instance().Rasterize(code, size, bold, bitmap) || bitmap.width > kSize - 2 ||
        bitmap.height > kSize - 2)
        return m_Glyphs[key] = glyph;
    // The extra pixel separates neighbours. Pen 2040 and width 12 make 2053, past 2048, so a new
    // row starts.
    if (m_PenX + bitmap.width + 1 > kSize) {
        m_PenX = 0;
        m_PenY += m_RowHeight + 1;
        m_RowHeight = 0;
    }
    if (m_PenY + bitmap.height + 1 > kSize) {
        Reset();
        return Get(code, size, bold);
    }
    auto& pixels = m_Texture.MutablePixels();
    // Texture rows run bottom-up: the glyph's top row goes to the highest row of its cell.
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = m_PenY + bitmap.height - 1 - y;
        for (int x = 0; x < bitmap.width; ++x)
            pixels[static_cast<std::size_t>((row * kSize + m_PenX + x) * 4 + 3)] =
                bitmap.alpha[static_cast<std::size_t>(y * bitmap.width + x)];
    }
    const float inv = 1.0f / static_cast<float>(kSize);
    glyph.u0 = static_cast<float>(m_PenX) * inv;
    glyph.u1 = static_cast<float>(m_PenX + bitmap.width) * inv;
    glyph.v0 = static_cast<float>(m_PenY) * inv;
    glyph.v1 = static_cast<float>(m_PenY + bitmap.height) * inv;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    m_PenX += bitmap.width + 1;
    m_RowHeight = std::max(m_RowHeight, bitmap.height);
    return m_Glyphs[key] = glyph;
}

}  // namespace engine

#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/render/font_library.h"

namespace engine {

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(kSize, kSize) {
    texture_.Name("glyph atlas");
    Reset();
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    auto& pixels = texture_.MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
    ++generation_;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t code, int size, bool bold) {
    const auto key = std::make_tuple(code, size, bold);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    GlyphBitmap bitmap;
    AtlasGlyph glyph;
    if (!FontLibrary::Instance().Rasterize(code, size, bold, bitmap) || bitmap.width > kSize - 2 ||
        bitmap.height > kSize - 2)
        return glyphs_[key] = glyph;
    if (penX_ + bitmap.width + 1 > kSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + bitmap.height + 1 > kSize) {
        Reset();
        return Get(code, size, bold);
    }
    auto& pixels = texture_.MutablePixels();
    // Texture rows run bottom-up: the glyph's top row goes to the highest row of its cell.
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = penY_ + bitmap.height - 1 - y;
        for (int x = 0; x < bitmap.width; ++x)
            pixels[static_cast<std::size_t>((row * kSize + penX_ + x) * 4 + 3)] =
                bitmap.alpha[static_cast<std::size_t>(y * bitmap.width + x)];
    }
    const float inv = 1.0f / static_cast<float>(kSize);
    glyph.u0 = static_cast<float>(penX_) * inv;
    glyph.u1 = static_cast<float>(penX_ + bitmap.width) * inv;
    glyph.v0 = static_cast<float>(penY_) * inv;
    glyph.v1 = static_cast<float>(penY_ + bitmap.height) * inv;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    penX_ += bitmap.width + 1;
    rowHeight_ = std::max(rowHeight_, bitmap.height);
    return glyphs_[key] = glyph;
}

}  // namespace engine

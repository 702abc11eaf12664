#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"

namespace engine {

struct TextSettings {
    float width = 0;  // the rect the text is laid into
    float height = 0;
    int fontSize = 14;
    bool bold = false;
    RenderColor color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // false: lines run past the rect's width
    float lineSpacing = 1.0f;
    bool richText = true;
    // Screen pixels per text unit: glyphs are drawn at that resolution to stay sharp.
    float pixelScale = 1.0f;
};

// One drawn glyph, in the rect's space with the origin at its top-left corner and y up.
struct LaidGlyph {
    float x0, y0, x1, y1;  // y0 bottom, y1 top
    float u0, v0, u1, v1;
    RenderColor color;
    // The bottom of the glyph's line: a CJK cell reaches below it, so a text is cut by lines.
    float lineBottom;
};

// Lines, wrapping and alignment of a text. Measuring needs only the fonts; glyph quads
// (and texture coordinates) are made when asked for, which draws into the glyph atlas.
class TextLayout {
public:
    static TextLayout Build(std::string_view text, const TextSettings& settings, bool withGlyphs);
    // Lays the text out again in this layout, keeping its memory: once warm, a layout of a
    // text no longer than before allocates nothing.
    void Rebuild(std::string_view text, const TextSettings& settings, bool withGlyphs);

    float PreferredWidth() const { return m_PreferredWidth; }
    float PreferredHeight() const { return m_PreferredHeight; }
    int LineCount() const { return m_LineCount; }
    const std::vector<LaidGlyph>& Glyphs() const { return m_Glyphs; }
    std::uint64_t AtlasGeneration() const { return m_AtlasGeneration; }

private:
    float m_PreferredWidth = 0;
    float m_PreferredHeight = 0;
    int m_LineCount = 0;
    std::vector<LaidGlyph> m_Glyphs;
    std::uint64_t m_AtlasGeneration = 0;
};

}  // namespace engine

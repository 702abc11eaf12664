/*
 * Lays out a label's string and emits a textured quad for each glyph it shows, using the shared
 * glyph atlas. Settings gathers the layout inputs afresh from the rect, the font fields, the
 * colour and the canvas; PopulateMesh compares them with the cached ones and rebuilds only on a
 * difference, so the setters need not invalidate anything. Preferred sizes come from separate
 * layouts that leave the cache alone.
 */
#include "engine/ui/text.h"

#include "engine/render/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Each field that Settings fills must be compared here, or a change to it would keep showing the
// old layout.
bool Same(const TextSettings& a, const TextSettings& b) {
    return a.width == b.width && a.height == b.height && a.fontSize == b.fontSize &&
           a.bold == b.bold && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.pixelScale == b.pixelScale;
}

}  // namespace

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1.0f}); }

TextSettings Text::Settings() const {
    const Rect r = GetRectTransform()->GetRect();
    TextSettings s;
    s.width = r.width;
    s.height = r.height;
    s.fontSize = m_FontSize;
    s.bold = m_FontStyle == FontStyle::Bold || m_FontStyle == FontStyle::BoldAndItalic;
    const Color own = GetColor();
    s.color = {own.r, own.g, own.b, own.a};
    s.alignment = m_Alignment;
    s.wrap = m_HorizontalOverflow == HorizontalWrapMode::Wrap;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    // Glyphs at the screen's resolution: the root canvas's scale for screen canvases.
    if (const Canvas* canvas = GetCanvas(); canvas != nullptr) {
        const Canvas* root = canvas->RootCanvas();
        // World-space canvases, and labels without a canvas, keep the default pixelScale of
        // TextSettings.
        if (root->GetRenderMode() != RenderMode::WorldSpace) s.pixelScale = root->ScaleFactor();
    }
    return s;
}

float Text::PreferredWidth() const {
    return TextLayout::Build(m_Text, Settings(), false).PreferredWidth();
}
float Text::PreferredHeight() const {
    return TextLayout::Build(m_Text, Settings(), false).PreferredHeight();
}

const Texture* Text::MainTexture() const { return &GlyphAtlas::Instance().AtlasTexture(); }

void Text::PopulateMesh(std::vector<UiVertex>& out, Color color) const {
    if (m_Text.empty()) return;
    const TextSettings settings = Settings();
    // Read before laying out, so that an atlas restart caused by the layout itself can be noticed
    // below.
    const std::uint64_t generation = GlyphAtlas::Instance().Generation();
    if (!m_Cache.valid || m_Cache.generation != generation || m_Cache.text != m_Text ||
        !Same(m_Cache.settings, settings)) {
        m_Cache.layout.Rebuild(m_Text, settings, true);
        if (GlyphAtlas::Instance().Generation() != m_Cache.layout.AtlasGeneration() ||
            m_Cache.layout.AtlasGeneration() != generation)
            m_Cache.layout.Rebuild(m_Text, settings, true);  // the atlas started over meanwhile
        m_Cache.text.assign(m_Text);
        m_Cache.settings = settings;
        // Read again, since the rebuild may have moved the atlas to a new generation; storing the
        // earlier number would force another rebuild next time.
        m_Cache.generation = GlyphAtlas::Instance().Generation();
        m_Cache.valid = true;
    }
    const Rect r = GetRectTransform()->GetRect();
    // Glyph positions are relative to the rect's top-left corner with y pointing up, so lines
    // further down have more negative offsets.
    const Vector2 origin(r.XMin(), r.YMax());
    // Glyphs carry the label's colour or a rich-text one; tint and group alpha apply to both.
    const Color own = GetColor();
    // Divides the label's own alpha out of the final one, leaving the factor shared by all glyphs:
    // own 0.5 and final 0.25 give 0.5. An own alpha of zero hides rich-text glyphs too and avoids
    // dividing by zero.
    const float alpha = own.a > 0.0f ? color.a / own.a : 0.0f;
    const Color tint = Tint();
    for (const LaidGlyph& g : m_Cache.layout.Glyphs()) {
        const Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b,
                      g.color.a * alpha};
        // Drops a glyph by its line's bottom instead of clipping it, with half a unit of slack for
        // rounding: with YMin at -50, a bottom at -50.4 stays and one at -51 goes.
        if (m_VerticalOverflow == VerticalWrapMode::Truncate &&
            origin.y + g.lineBottom < r.YMin() - 0.5f)
            continue;
        AddQuad(out, origin + Vector2(g.x0, g.y0), origin + Vector2(g.x1, g.y1), {g.u0, g.v0},
                {g.u1, g.v1}, c);
    }
}

}  // namespace engine

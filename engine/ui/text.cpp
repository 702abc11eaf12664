#include "engine/ui/text.h"

#include "engine/render/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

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
    s.fontSize = fontSize_;
    s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const Color own = GetColor();
    s.color = {own.r, own.g, own.b, own.a};
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    // Glyphs at the screen's resolution: the root canvas's scale for screen canvases.
    if (const Canvas* canvas = GetCanvas(); canvas != nullptr) {
        const Canvas* root = canvas->RootCanvas();
        if (root->GetRenderMode() != RenderMode::WorldSpace) s.pixelScale = root->ScaleFactor();
    }
    return s;
}

float Text::PreferredWidth() const {
    return TextLayout::Build(text_, Settings(), false).PreferredWidth();
}
float Text::PreferredHeight() const {
    return TextLayout::Build(text_, Settings(), false).PreferredHeight();
}

const Texture* Text::MainTexture() const { return &GlyphAtlas::Instance().AtlasTexture(); }

void Text::PopulateMesh(std::vector<UiVertex>& out, Color color) const {
    if (text_.empty()) return;
    const TextSettings settings = Settings();
    const std::uint64_t generation = GlyphAtlas::Instance().Generation();
    if (!cache_ || cache_->generation != generation || cache_->text != text_ ||
        !Same(cache_->settings, settings)) {
        TextLayout layout = TextLayout::Build(text_, settings, true);
        if (GlyphAtlas::Instance().Generation() != layout.AtlasGeneration() ||
            layout.AtlasGeneration() != generation)
            layout = TextLayout::Build(text_, settings,
                                       true);  // the atlas started over while laying out
        cache_ = Cache{text_, settings, GlyphAtlas::Instance().Generation(), std::move(layout)};
    }
    const Rect r = GetRectTransform()->GetRect();
    const Vector2 origin(r.XMin(), r.YMax());
    // Glyphs carry the label's colour or a rich-text one; tint and group alpha apply to both.
    const Color own = GetColor();
    const float alpha = own.a > 0.0f ? color.a / own.a : 0.0f;
    const Color tint = Tint();
    for (const LaidGlyph& g : cache_->layout.Glyphs()) {
        const Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b,
                      g.color.a * alpha};
        if (verticalOverflow_ == VerticalWrapMode::Truncate &&
            origin.y + g.lineBottom < r.YMin() - 0.5f)
            continue;
        AddQuad(out, origin + Vector2(g.x0, g.y0), origin + Vector2(g.x1, g.y1), {g.u0, g.v0},
                {g.u1, g.v1}, c);
    }
}

}  // namespace engine

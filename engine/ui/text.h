#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/text_anchor.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label: UTF-8 text laid into the rect (alignment, wrapping, line spacing) in the game's
// font, with the rich-text tags <color=#rrggbb>, <b> and <size=N>.
class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void FontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void Alignment(TextAnchor anchor) { alignment_ = anchor; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void HorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void VerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void LineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool SupportRichText() const { return richText_; }
    void SupportRichText(bool value) { richText_ = value; }

    // Width of the longest line without wrapping; height of the text wrapped to the rect.
    float PreferredWidth() const;
    float PreferredHeight() const;

    const Texture* MainTexture() const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out, Color color) const override;

private:
    TextSettings Settings() const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;

    struct Cache {
        std::string text;
        TextSettings settings;
        std::uint64_t generation = 0;
        TextLayout layout;
    };
    mutable std::optional<Cache> cache_;
};

}  // namespace engine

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

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    int FontSize() const { return m_FontSize; }
    void FontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { m_FontStyle = style; }
    TextAnchor Alignment() const { return m_Alignment; }
    void Alignment(TextAnchor anchor) { m_Alignment = anchor; }
    HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
    void HorizontalOverflow(HorizontalWrapMode mode) { m_HorizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return m_VerticalOverflow; }
    void VerticalOverflow(VerticalWrapMode mode) { m_VerticalOverflow = mode; }
    float LineSpacing() const { return m_LineSpacing; }
    void LineSpacing(float spacing) { m_LineSpacing = spacing; }
    bool SupportRichText() const { return m_RichText; }
    void SupportRichText(bool value) { m_RichText = value; }

    // Width of the longest line without wrapping; height of the text wrapped to the rect.
    float PreferredWidth() const;
    float PreferredHeight() const;

    const Texture* MainTexture() const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out, Color color) const override;

private:
    TextSettings Settings() const;

    std::string m_Text;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;

    // The last layout, rebuilt in place when the text, its settings or the atlas change.
    struct Cache {
        bool valid = false;
        std::string text;
        TextSettings settings;
        std::uint64_t generation = 0;
        TextLayout layout;
    };
    mutable Cache m_Cache;
};

}  // namespace engine

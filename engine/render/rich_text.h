#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct TextRun {
    std::u32string text;
    RenderColor color;
    bool bold = false;
    int size = 14;
};

// Splits a text into runs of one style. With rich text on, `<color=#rrggbb>` (or
// `#rrggbbaa`), `<b>` and `<size=N>` open nested styles that the matching closing tag
// ends; anything that is not a well-formed tag is kept as text.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view utf8, RenderColor color, int size, bool bold,
                                      bool richText);
    // Tolerant UTF-8 decoding: a broken sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    static bool ParseHexColor(std::string_view hex, RenderColor& color);
};

}  // namespace engine

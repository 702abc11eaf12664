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
    // The same into `runs`, whose runs (and their texts' memory) are reused: once warm, a
    // parse allocates nothing.
    static void Parse(std::string_view utf8, RenderColor color, int size, bool bold, bool richText,
                      std::vector<TextRun>& runs);
    // Tolerant UTF-8 decoding: a broken sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    // Appends the decoded text to out.
    static void DecodeInto(std::string_view utf8, std::u32string& out);
    static bool ParseHexColor(std::string_view hex, RenderColor& color);
};

}  // namespace engine

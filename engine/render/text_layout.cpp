/*
 * Measures text and places its glyphs as textured quads. Rich text runs are flattened into one
 * item per character, each with its own advance, and lines are ranges over those items. Lines are
 * broken twice: without wrapping for the preferred width, then with the real settings for height
 * and placement. Glyph placement is an optional last step that needs the line metrics of the
 * second pass. Lines go downwards from y = 0 into negative values.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/font_library.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/rich_text.h"

namespace engine {

namespace {

struct Item {
    char32_t code;
    int size;
    bool bold;
    RenderColor color;
    float advance;
};

struct Line {
    std::size_t begin = 0, end = 0;  // item range
    float width = 0;                 // without trailing spaces
    float height = 0;
    float ascent = 0;
};

// From this code point on, which takes in the CJK scripts, a wrap needs no space.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80; }

// Closing punctuation stays at the end of the line before it: a line never starts with it.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F"
        U"\u3011\u300B\u3009\u3015\uFF5D\u2026\u2025\u00B7\u30FC\uFF5E";
    return kClosing.find(c) != std::u32string_view::npos;
}

// A wrap may come between items i and i + 1.
bool MayBreakAfter(const std::vector<Item>& items, std::size_t i) {
    return i + 1 >= items.size() || !NeverStartsALine(items[i + 1].code);
}

// Trailing spaces do not count, so "ab " is as wide as "ab" and centred or right-aligned lines are
// not shifted by them.
float Width(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && items[end - 1].code == U' ') --end;
    float w = 0;
    for (std::size_t i = begin; i < end; ++i) w += items[i].advance;
    return w;
}

// Greedy breaking: items are added until the line is too wide, then it is cut at the last allowed
// place. With advances of 10 and a width of 45, "ab cd" overflows at 'd' (50), is cut at item 3,
// and "cd" starts the next line with pen at 20.
void BreakLines(const std::vector<Item>& items, const TextSettings& s, bool wrap,
                std::vector<Line>& lines) {
    lines.clear();
    Line line;
    float pen = 0;
    std::size_t lastBreak = 0;  // index after which a wrap may happen (0: none yet)
    auto close = [&](std::size_t end, std::size_t next) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        line.begin = next;
        lastBreak = 0;
        pen = 0;
        for (std::size_t i = next; i < items.size() && i < end; ++i) pen += items[i].advance;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.code == U'\n') {
            // The newline item belongs to neither line, as the next one starts behind it.
            close(i, i + 1);
            continue;
        }
        pen += item.advance;
        // The small tolerance absorbs rounding errors. A line keeps at least one item however
        // narrow the box is, and a space may hang over the edge without causing a wrap.
        if (wrap && pen > s.width + 0.01f && i > line.begin && item.code != U' ') {
            // Without a break place on this line, the word is split in front of the item that did
            // not fit.
            const std::size_t at = lastBreak > line.begin ? lastBreak : i;
            close(at, at);
            pen = 0;
            for (std::size_t k = at; k <= i; ++k) pen += items[k].advance;
        }
        // A break is also allowed before a wide character, so Latin text followed directly by CJK
        // text can wrap between them.
        const bool breakAfter = item.code == U' ' || BreaksAnywhere(item.code) ||
                                (i + 1 < items.size() && BreaksAnywhere(items[i + 1].code));
        if (breakAfter && MayBreakAfter(items, i)) lastBreak = i + 1;
    }
    // The last line is added even when empty, so empty text has one line, and text ending in a
    // newline has an empty line after it.
    line.end = items.size();
    lines.push_back(line);
}

// Scratch kept between layouts, so that a warm layout allocates nothing.
struct Scratch {
    std::vector<TextRun> runs;
    std::vector<Item> items;
    std::vector<Line> lines;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& s, bool withGlyphs) {
    TextLayout layout;
    layout.Rebuild(text, s, withGlyphs);
    return layout;
}

void TextLayout::Rebuild(std::string_view text, const TextSettings& s, bool withGlyphs) {
    TextLayout& layout = *this;
    layout.m_PreferredWidth = 0;
    layout.m_PreferredHeight = 0;
    layout.m_LineCount = 0;
    layout.m_Glyphs.clear();
    // Stays 0 when the layout is built without glyphs, as the atlas is not used then.
    layout.m_AtlasGeneration = 0;
    FontLibrary& fonts = FontLibrary::Instance();
    Scratch& scratch = ThreadScratch();
    std::vector<Item>& items = scratch.items;
    items.clear();
    RichText::Parse(text, s.color, s.fontSize, s.bold, s.richText, scratch.runs);
    for (const TextRun& run : scratch.runs)
        for (char32_t c : run.text) {
            // Dropped so that "\r\n" counts as a single line break.
            if (c == U'\r') continue;
            const float advance = c == U'\n' ? 0.0f : fonts.Advance(c, run.size, run.bold);
            items.push_back({c, run.size, run.bold, run.color, advance});
        }

    std::vector<Line>& lines = scratch.lines;
    // Only the widths of this pass are used; the second pass overwrites the same lines.
    BreakLines(items, s, false, lines);
    for (const Line& l : lines)
        layout.m_PreferredWidth = std::max(layout.m_PreferredWidth, Width(items, l.begin, l.end));

    BreakLines(items, s, s.wrap, lines);
    float total = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Line& l = lines[n];
        l.width = Width(items, l.begin, l.end);
        // The base font sets the least height and ascent, which gives empty lines their height.
        // Larger runs can only raise them.
        l.height = static_cast<float>(fonts.LineHeight(s.fontSize, s.bold));
        l.ascent = static_cast<float>(fonts.Ascent(s.fontSize, s.bold));
        for (std::size_t i = l.begin; i < l.end; ++i) {
            l.height = std::max(l.height,
                                static_cast<float>(fonts.LineHeight(items[i].size, items[i].bold)));
            l.ascent =
                std::max(l.ascent, static_cast<float>(fonts.Ascent(items[i].size, items[i].bold)));
        }
        // Line spacing applies between lines, not after the last one: two lines of height 20 with
        // spacing 1.5 make 30 + 20 = 50.
        total += n + 1 < lines.size() ? l.height * s.lineSpacing : l.height;
    }
    layout.m_PreferredHeight = total;
    layout.m_LineCount = static_cast<int>(lines.size());
    if (!withGlyphs) return;

    // The alignment value counts through a grid of three columns, row by row: 5 gives row 1 and
    // column 2, which is middle right.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    // A box of height 100 with 40 of text starts at 0, -30 or -60 for rows 0, 1 and 2. Text taller
    // than the box gets a positive start in the last two rows and sticks out above.
    float top = row == 0 ? 0.0f : row == 1 ? -(s.height - total) * 0.5f : -(s.height - total);
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // A scale of 0.05 or less falls back to 1, and 8 is the upper limit, which bounds the size of
    // the glyphs requested.
    const float scale = s.pixelScale > 0.05f ? std::min(s.pixelScale, 8.0f) : 1.0f;
    for (const Line& l : lines) {
        float pen = column == 0   ? 0.0f
                    : column == 1 ? (s.width - l.width) * 0.5f
                                  : s.width - l.width;
        const float baseline = top - l.ascent;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Item& item = items[i];
            if (item.code != U' ' && item.code != U'\t') {
                // Glyphs are fetched at their size in pixels and scaled back to layout units. Size
                // 14 at scale 1.5 asks for 21 pixels, and inv is 14/21.
                const int pixels = std::max(
                    1, static_cast<int>(std::lround(static_cast<float>(item.size) * scale)));
                const float inv = static_cast<float>(item.size) / static_cast<float>(pixels);
                const AtlasGlyph& g = atlas.Get(item.code, pixels, item.bold);
                // A glyph without width gets no quad, but the pen still moves on below.
                if (g.width > 0) {
                    const float cellTop =
                        baseline + static_cast<float>(fonts.Ascent(pixels, item.bold)) * inv;
                    layout.m_Glyphs.push_back({pen, cellTop - static_cast<float>(g.height) * inv,
                                               pen + static_cast<float>(g.width) * inv, cellTop,
                                               g.u0, g.v0, g.u1, g.v1, item.color, top - l.height});
                }
            }
            // Uses the advance measured at layout size, so pixelScale changes the sharpness of
            // glyphs but not where they start or where lines break.
            pen += item.advance;
        }
        top -= l.height * s.lineSpacing;
    }
    // Read after the last atlas.Get, so that a change of generation during the loop is already
    // included.
    layout.m_AtlasGeneration = atlas.Generation();
}

}  // namespace engine

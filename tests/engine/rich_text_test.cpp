/*
 * Checks the path from marked-up text to placed glyphs: decoding UTF-8, splitting tags into styled
 * runs, and breaking the result into lines. The parser tests turn runs into short strings so that
 * a whole parse compares in one step. The layout tests measure sample text first and derive the
 * wrap width from it, so they don't depend on exact font metrics, and they skip when the fonts
 * they need are absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

// Anything outside ASCII becomes a question mark, which is enough for the ASCII samples compared
// here.
std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Each run as "text|r g b|bold|size".
std::vector<std::string> Describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    // Adding 0.5 before the cast rounds each channel to the nearest of 0 to 255. Alpha is left
    // out, so the eight-digit colour case checks only its first three channels.
    for (const TextRun& r : runs)
        out.push_back(Encode(r.text) + "|" +
                      std::to_string(static_cast<int>(r.color.r * 255 + 0.5f)) + " " +
                      std::to_string(static_cast<int>(r.color.g * 255 + 0.5f)) + " " +
                      std::to_string(static_cast<int>(r.color.b * 255 + 0.5f)) + "|" +
                      (r.bold ? "b" : "-") + "|" + std::to_string(r.size));
    return out;
}

TEST(RichTextTest, TagsOpenAndCloseStyles) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // A closing tag returns to the style outside it. Tags that are unknown, unmatched or carry a
    // bad value stay in the text as typed, along with their closers, and don't split the run.
    const Case cases[] = {
        {"plain", {"plain|0 0 0|-|20"}},
        {"a<color=#ff0000>red</color>b", {"a|0 0 0|-|20", "red|255 0 0|-|20", "b|0 0 0|-|20"}},
        {"<b>bold <size=30>big</size></b>", {"bold |0 0 0|b|20", "big|0 0 0|b|30"}},
        {"<color=#00ff0080>half</color>", {"half|0 255 0|-|20"}},
        {"1 < 2 and <i>x</i>", {"1 < 2 and <i>x</i>|0 0 0|-|20"}},
        {"<color=#zzzzzz>bad</color>", {"<color=#zzzzzz>bad</color>|0 0 0|-|20"}},
        {"</b>stray", {"</b>stray|0 0 0|-|20"}},
        {"<size=0>no</size>", {"<size=0>no</size>|0 0 0|-|20"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(RichText::Parse(c.text, {0, 0, 0, 1}, 20, false, true)), c.runs)
            << c.text;
    // With the last argument false, even well-formed tags are plain text.
    EXPECT_EQ(Describe(RichText::Parse("<b>x</b>", {0, 0, 0, 1}, 20, false, false)),
              std::vector<std::string>{"<b>x</b>|0 0 0|-|20"});
}

TEST(RichTextTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(RichText::Decode("a\xE4\xBD\xA0z"), U"a\u4F60z");
    // A sequence cut short gives one replacement per byte, and the z that interrupts it is kept.
    EXPECT_EQ(RichText::Decode("a\xE4\xBDz"), U"a\uFFFD\uFFFDz");
    EXPECT_EQ(RichText::Decode("\xFF"), U"\uFFFD");
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    if (!FontLibrary::Instance().Available())
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    TextSettings s;
    s.fontSize = 20;
    const float word = TextLayout::Build("word", s, false).PreferredWidth();
    // Two words and a space fit in two and a half words, so five words break as 2 + 2 + 1.
    s.width = word * 2.5f;
    s.height = 500;
    const TextLayout layout = TextLayout::Build("word word word word word", s, true);
    EXPECT_EQ(layout.LineCount(), 3);
    // The preferred width ignores wrapping: it covers five words and the spaces between them.
    EXPECT_GT(layout.PreferredWidth(), word * 5);
    for (const LaidGlyph& g : layout.Glyphs()) EXPECT_LE(g.x1, s.width + 1.0f);
    s.wrap = false;
    EXPECT_EQ(TextLayout::Build("word word word word word", s, false).LineCount(), 1);
    // The empty line between the two consecutive breaks counts as a line.
    EXPECT_EQ(TextLayout::Build("a\nb\n\nc", s, false).LineCount(), 4);
}

TEST(TextLayoutTest, ChineseWrapsKeepClosingPunctuationOffTheStartOfALine) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.Available() || !fonts.Provides(U'\u4E2D', false))
        GTEST_SKIP() << "DejaVu Sans or Noto Sans CJK is not installed";
    TextSettings s;
    s.fontSize = 20;
    s.height = 500;
    // Room for four characters: the full stop cannot go on the first line and does not start
    // the second one alone; the character before it goes down with it.
    s.width = TextLayout::Build("\u4E00\u4E8C\u4E09\u56DB", s, false).PreferredWidth() + 1.f;
    struct Case {
        const char* text;
        int firstOnSecondLine;  // glyph index
    };
    const Case cases[] = {
        {"\u4E00\u4E8C\u4E09\u56DB\u3002", 3},                // 一二三四。
        {"\u4E00\u4E8C\u4E09\u56DB\uFF0C\u4E94", 3},         // 一二三四，五
        {"\u4E00\u4E8C\u4E09\u56DB\u4E94", 4},                // 一二三四五: plain break
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = TextLayout::Build(c.text, s, true);
        ASSERT_EQ(layout.LineCount(), 2);
        const std::vector<LaidGlyph>& glyphs = layout.Glyphs();
        const int n = c.firstOnSecondLine;
        // Stops here if there are too few glyphs, since the next checks index up to n.
        ASSERT_GT(static_cast<int>(glyphs.size()), n);
        // Glyphs on one line share a lineBottom, so this pair pins the break to exactly between n
        // - 1 and n.
        EXPECT_EQ(glyphs[n - 1].lineBottom, glyphs[0].lineBottom);
        EXPECT_NE(glyphs[n].lineBottom, glyphs[0].lineBottom);
    }
}

}  // namespace
}  // namespace engine

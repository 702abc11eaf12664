#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/json/json_value.h"
#include "engine/render/font_library.h"
#include "engine/render/rich_text.h"

namespace {

// Every character the shipped Chinese texts use has a glyph in the game's fonts (regular and
// bold), so no text shows a box or a gap.
TEST(ChineseTextsFontTest, EveryCharacterOfTheShippedChineseTextsIsInTheFonts) {
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    if (!fonts.Available() || !fonts.Provides(U'中', false))
        GTEST_SKIP() << "DejaVu Sans or Noto Sans CJK is not installed";
    const engine::JsonValue texts =
        engine::JsonValue::ReadFile(std::string(SALON_ASSETS_DIR) + "/Localization/zh-CN.json");
    ASSERT_TRUE(texts.IsObject());
    ASSERT_FALSE(texts.Members().empty());
    std::set<char32_t> checked;
    for (const auto& [key, value] : texts.Members()) {
        ASSERT_TRUE(value.IsString()) << key;
        for (char32_t code : engine::RichText::Decode(value.AsString())) {
            if (code == U'\n' || code == U' ' || !checked.insert(code).second) continue;
            for (bool bold : {false, true})
                EXPECT_TRUE(fonts.Provides(code, bold))
                    << "U+" << std::hex << static_cast<unsigned>(code) << " of '" << key << "'"
                    << (bold ? " (bold)" : "");
        }
    }
    EXPECT_GT(checked.size(), 50u);
}

}  // namespace

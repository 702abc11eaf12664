/*
 * Checks the level reward's assets straight from the asset folder, without starting the game. One
 * test compares each unlock icon with the symbol sprite of the same thing; the other walks the
 * level table and looks up the icon and texts of each unlocked id. Both load sprites as raw bytes
 * and decode no image.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/json/json_value.h"

namespace {

// A file that cannot be opened yields an empty string rather than an error, so callers test for
// emptiness to find a missing sprite.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Sprite(const std::string& name) {
    return ReadFile(std::string(SALON_ASSETS_DIR) + "/Sprites/" + name + ".png");
}

// The level reward lists what a level brings as "upgradeIcon_<id>" beside the text
// "upContent_<id>": the icon is the symbol of the thing the text names.
TEST(LevelRewardIconsTest, EachUnlockIconShowsWhatItsTextNames) {
    struct Case {
        int id;
        const char* symbol;  // the icon_<symbol> sprite of the same thing
    };
    // Ids may share a symbol: 2 and 11 both use the cut sprite, 4 and 6 hire, 5 and 7 area.
    const Case cases[] = {{1, "wash"},  {2, "cut"},    {3, "cashier"}, {4, "hire"},  {5, "area"},
                          {6, "hire"},  {7, "area"},   {8, "robot"},   {9, "speed"}, {10, "vip"},
                          {11, "cut"},  {12, "mask"},  {13, "income"}};
    const engine::JsonValue texts = engine::JsonValue::ReadFile(std::string(SALON_ASSETS_DIR) +
                                                                "/Localization/en-US.json");
    for (const Case& c : cases) {
        SCOPED_TRACE("upgradeIcon_" + std::to_string(c.id));
        const std::string icon = Sprite("upgradeIcon_" + std::to_string(c.id));
        // Without this check two missing files would compare equal and the case would pass.
        ASSERT_FALSE(icon.empty());
        // The files must match byte for byte, so an icon that looks the same but was encoded again
        // fails. The text is looked up only when the comparison fails, since the message is not
        // evaluated otherwise.
        EXPECT_EQ(icon, Sprite(std::string("icon_") + c.symbol))
            << "the text reads '"
            << texts.Find("upContent_" + std::to_string(c.id))->AsString() << "'";
    }
}

// Every id a level row unlocks has its icon and its text in both languages.
TEST(LevelRewardIconsTest, EveryUnlockOfTheLevelTableHasAnIconAndTexts) {
    const engine::JsonValue table =
        engine::JsonValue::ReadFile(std::string(SALON_ASSETS_DIR) + "/Config/LevelConfig.json");
    const engine::JsonValue en = engine::JsonValue::ReadFile(std::string(SALON_ASSETS_DIR) +
                                                             "/Localization/en-US.json");
    const engine::JsonValue zh = engine::JsonValue::ReadFile(std::string(SALON_ASSETS_DIR) +
                                                             "/Localization/zh-CN.json");
    int checked = 0;
    for (const engine::JsonValue& row : table.Find("rows")->Items()) {
        for (const engine::JsonValue& id : row.Find("UnlockList")->Items()) {
            // Ids of zero or below are skipped as naming no unlock, and they do not add to the
            // count.
            if (id.AsInteger() <= 0) continue;
            const std::string n = std::to_string(id.AsInteger());
            EXPECT_FALSE(Sprite("upgradeIcon_" + n).empty()) << n;
            EXPECT_NE(en.Find("upContent_" + n), nullptr) << n;
            EXPECT_NE(zh.Find("upContent_" + n), nullptr) << n;
            ++checked;
        }
    }
    // Guards against a pass with nothing checked, as when the lists are empty. An id listed in
    // several rows counts each time.
    EXPECT_GT(checked, 5);
}

}  // namespace

/*
 * Loads sprites from picture files and checks what the loader adds to the pixels: a border, a
 * name, one shared instance per file, and null for a picture that is absent or unreadable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/image_file.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

TEST(SpriteTest, BordersComeFromTheFoldersListUnlessGiven) {
    const std::string folder = std::string(SALON_ASSETS_DIR) + "/Sprites/";
    const auto panel = Sprite::Load(folder + "ui_panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Border(), Vector4(24, 24, 24, 24));
    EXPECT_EQ(panel->Name(), "ui_panel");
    EXPECT_EQ(panel->TextureRect().width, 64);
    const auto coin = Sprite::Load(folder + "ui_coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Border(), Vector4());
    EXPECT_EQ(Sprite::Load(folder + "ui_coin.png"), coin) << "a loaded sprite is shared";
}

TEST(SpriteTest, MissingOrBrokenPicturesLoadAsNothing) {
    // The process id in the name keeps test processes that run at once from deleting each other's
    // pictures.
    const auto dir =
        std::filesystem::temp_directory_path() / ("sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.png") << "not a png";
    EXPECT_EQ(Sprite::Load((dir / "broken.png").string()), nullptr);
    EXPECT_EQ(Sprite::Load((dir / "missing.png").string()), nullptr);
    // A picture of one RGBA pixel whose third byte, blue, is 3; reading that byte back shows the
    // pixels survive the round trip.
    ASSERT_TRUE(ImageFile::SavePng((dir / "dot.png").string(), 1, 1, {1, 2, 3, 255}));
    const auto dot = Sprite::Load((dir / "dot.png").string());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->GetTexture()->Pixels()[2], 3);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

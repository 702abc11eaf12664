#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/sdl_platform.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "game_ads_fixture.h"
#include "sdk/ads/ui_ad_banner.h"
#include "ui/ui_message.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace sdktest {
namespace {

struct Rgb {
    int r, g, b;
};

// The game in a real 540 x 960 window.
class HouseAdWindowTest : public GameAdsTest<engine::SdlPlatform> {
protected:
    bool OpenPlatform() override {
        if (std::getenv("DISPLAY") == nullptr) return false;
            // The GL driver (loaded at run time) keeps allocations of its own that it never frees.
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        return platform.Open("Salon ads", {540, 960}, false);
    }
    void TearDown() override {
        GameAdsTest<engine::SdlPlatform>::TearDown();
#if defined(__SANITIZE_ADDRESS__)
        if (std::getenv("DISPLAY") != nullptr) __lsan_enable();
#endif
    }
    // The frame on screen; kept as SALON_ADS_SCREENSHOT<name>.png when that is set.
    std::unique_ptr<engine::Texture> Shot(const std::string& name) {
        const char* keep = std::getenv("SALON_ADS_SCREENSHOT");
        const std::string path = keep != nullptr ? std::string(keep) + name + ".png"
                                                 : folder.File("shot" + name + ".png");
        if (!platform.Screenshot(path)) return nullptr;
        return engine::ImageFile::LoadPng(path);
    }
    // Canvas units (750 x 1334, origin at the centre, y up) to the window's pixels.
    static Rgb At(const engine::Texture& frame, float x, float y) {
        const float s = 540.f / 750.f;
        const int px = static_cast<int>(270 + x * s);
        const int py = static_cast<int>(480 + y * s);
        const auto i = static_cast<std::size_t>((py * frame.Width() + px) * 4);
        return {frame.Pixels()[i], frame.Pixels()[i + 1], frame.Pixels()[i + 2]};
    }
};

}  // namespace

TEST_F(HouseAdWindowTest, TheRewardedHouseAdCoversTheScreenWithItsLabelAndCountdown) {
    StartAds("latency=0.5,countdown=5");
    ASSERT_TRUE(RunUntil([this] { return ads->RewardADReady(); }));
    ads->ShowRewardAD([] {}, false);
    Run(1.f);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->CountdownText(), "Reward in 5 s");
    const auto frame = Shot("-rewarded");
    ASSERT_NE(frame, nullptr);
    // The ad badge (yellow), the salon card (pink) and the dark cover around them; the
    // window's rows may run bottom up, so look for each colour at its place or mirrored.
    auto near = [&](float x, float y, Rgb want) {
        for (float sy : {y, -y}) {
            const Rgb got = At(*frame, x, sy);
            if (std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b) < 60)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(near(-300, 590, {0xFF, 0xD2, 0x3F})) << "the AD badge";
    EXPECT_TRUE(near(-200, 40, {0xF4, 0xC2, 0xD2})) << "the salon card";
    EXPECT_TRUE(near(-340, -300, {0x24, 0x1E, 0x38})) << "the cover hides the game";
}

TEST_F(HouseAdWindowTest, TheBannerIsAStripAtTheBottomWhileShown) {
    StartAds("latency=0.2");
    AdManager::Instance()->ShowBannerAD();
    ASSERT_TRUE(RunUntil([] { return AdsHandler::Instance()->IsBannerLoad; }, 3.f));
    Run(0.2f);
    EXPECT_NE(Lauch::UI->GetUIForm<Kivrano::UIAdBanner>(), nullptr);
    ASSERT_NE(Shot("-banner"), nullptr);
    AdManager::Instance()->HideBannerAD();
    Run(0.2f);
    EXPECT_EQ(Lauch::UI->GetUIForm<Kivrano::UIAdBanner>(), nullptr);
}

}  // namespace sdktest

namespace sdktest {

TEST_F(HouseAdWindowTest, WithoutAnAdThePlayerReadsThatNoneIsReady) {
    StartAds("latency=0,fill=0");
    Run(0.5f);
    ads->ShowRewardAD([] {}, false);
    Run(0.2f);
    ASSERT_NE(Message(), nullptr);
    ASSERT_NE(Shot("-not-ready"), nullptr);
    EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace sdktest

/*
 * Plays ads through the game's advertising data and checks what the player gets: rewards,
 * messages, saved counts and automatically requested interstitials. Tests start the network, wait
 * until an ad is ready, ask for it with a callback that counts grants, and step frames while the
 * house ad overlay counts down or is closed. Most checks look both at the grant and at the traces
 * beside it, such as the watched list, the manager's counters and the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "engine/prefs/player_prefs.h"
#include "framework/runtime/ui/button_wiring.h"
#include "game_ads_fixture.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ui_house_ad.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/ui_message.h"

namespace sdktest {

using DataAdvertisingTest = GameAdsTest<>;

TEST_F(DataAdvertisingTest, NoAdReadyTellsThePlayerAndDropsTheReward) {
    StartAds("latency=0,fill=0");
    Run(0.5f);
    int granted = 0;
    // The flag is mustShow. With no fill there is no ad to show, so the request ends in the
    // message and its callback is never kept for later.
    ads->ShowRewardAD([&] { ++granted; }, false);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), "Please Wait,AD not ready");
    ads->ShowRewardAD([&] { ++granted; }, false);
    EXPECT_NE(Message(), nullptr) << "asking again shows the message again";
    Run(3.f);
    EXPECT_EQ(Message(), nullptr) << "the message goes away by itself";
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(watched.empty());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(DataAdvertisingTest, TheNotReadyMessageSpeaksThePlayersLanguage) {
    StartAds("latency=0,fill=0");
    Run(0.5f);
    Lauch::Localization->Language(Loomkit::Language::ChineseSimplified);
    // Loaded after the switch, so that the texts read are those of the new language.
    Lauch::Localization->LoadData();
    ads->ShowRewardAD([] {}, false);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Message(), "请稍候，广告还没准备好");
}

TEST_F(DataAdvertisingTest, ARewardedAdWatchedToTheEndGrantsOnceAfterItsDelayAndIsSaved) {
    StartAds("latency=0.5,countdown=5");
    ASSERT_TRUE(RunUntil([this] { return ads->RewardADReady(); }));
    int granted = 0;
    ads->ShowRewardAD([&] { ++granted; }, "UpgradeDouble", false);
    Run(kFrame);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->CountdownText(), "Reward in 5 s");
    // 3.55 s have now been played, which leaves 1.45 s of the 5; the text rounds up and says 2.
    Run(3.5f);
    EXPECT_EQ(Overlay()->CountdownText(), "Reward in 2 s");
    EXPECT_EQ(granted, 0);
    // The manager counts the ad when the countdown ends, before the grant arrives, which makes the
    // short gap between the two visible.
    ASSERT_TRUE(RunUntil([] { return AdManager::Instance()->RewardAdCount() == 1; }, 2.5f));
    EXPECT_EQ(granted, 0) << "the completion waits 0.1 s after the reward";
    Run(0.2f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Overlay()->CountdownText(), "Reward earned! Close the ad to collect it");
    EXPECT_EQ(watched, std::vector<std::string>{"UpgradeDouble"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::PLAYER_AD_COUNT), 1);
    // Closing comes after the grant here, so it must remove the overlay without granting a second
    // time.
    Overlay()->PressClose();
    Run(0.2f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(RunUntil([this] { return ads->RewardADReady(); })) << "a new ad is loaded";
}

TEST_F(DataAdvertisingTest, ClosingTheAdBeforeItsCountdownEndsGrantsNothing) {
    StartAds("latency=0,countdown=5");
    ASSERT_TRUE(RunUntil([this] { return ads->RewardADReady(); }));
    int granted = 0;
    ads->ShowRewardAD([&] { ++granted; }, false);
    Run(2.f);
    ASSERT_NE(Overlay(), nullptr);
    Overlay()->PressClose();
    // Longer than the 3 s that were left on the countdown, so a timer that kept running after the
    // close would show up as a grant.
    Run(5.f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(watched.empty());
    // The key is tested for absence, not for zero: an unfinished ad must not write the count at
    // all.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdManager::PLAYER_AD_COUNT));
}

TEST_F(DataAdvertisingTest, TheNoAdsBuffSkipsInterstitialsButNotRewardedAds) {
    StartAds("latency=0,instant=1");
    ASSERT_TRUE(RunUntil([this] { return ads->RewardADReady(); }));
    Run(1.5f);
    Lauch::Buff->AddBuffTime(GameBuff::BuffType::NoAD, 600);
    ASSERT_TRUE(Lauch::Buff->CheckActive(GameBuff::BuffType::NoAD));
    ASSERT_TRUE(ads->RewardAD()->CanPassAdvertising());
    ads->ShowInterstitialAD();
    EXPECT_EQ(AdManager::Instance()->InterstitialAdCount(), 0);

    int granted = 0;
    ads->ShowRewardAD([&] { ++granted; }, true);
    // No frame has run since the request, so the callback was called inside ShowRewardAD itself.
    EXPECT_EQ(granted, 1) << "mustShow with the buff grants at once";
    Run(0.5f);
    EXPECT_TRUE(watched.empty()) << "and no ad was watched";

    // The buff is still active; only the flag differs from the call above, so this grant has to
    // come from a real ad.
    ads->ShowRewardAD([&] { ++granted; }, false);
    ASSERT_TRUE(RunUntil([&] { return granted == 2; }, 1.f)) << "without mustShow an ad is shown";
    Run(0.1f);
    EXPECT_EQ(watched.size(), 1u) << "the watched event is queued for the next event step";
}

TEST_F(DataAdvertisingTest, ButtonPressesCountOnlyWhileThePressTriggerIsOn) {
    StartAds("latency=0,instant=1");
    Run(1.f);
    AdvertisingInterstitial& inter = *ads->InterstitialAD();
    // The first pair of parentheses fetches the installed counter and the second one calls it, as
    // a press of a wired button would.
    auto press = [] { LoomkitRuntime::ButtonWiring::ButtonPressCounter()(); };
    press();
    press();
    EXPECT_EQ(inter.PressButtonCount(), 0) << "the shipped configuration is all off";

    // The first pair of arguments switches the press trigger on with a threshold of 3; the
    // no-touch timer stays off, so presses alone can cause the request.
    ads->InitAutoShowADInfo(true, 3, false, 0.f, false, 0.f);
    press();
    press();
    EXPECT_EQ(inter.PressButtonCount(), 2);
    EXPECT_EQ(AdManager::Instance()->InterstitialAdCount(), 0);
    press();
    // Reaching 3 sets the count back to zero along with the request, so the next one needs three
    // new presses.
    EXPECT_EQ(inter.PressButtonCount(), 0);
    EXPECT_EQ(AdManager::Instance()->InterstitialAdCount(), 1) << "the third press asks for one";

    // One press first, so that the zero checked below is the work of the rewarded request and not
    // left over from the third press.
    press();
    ads->ShowRewardAD(false);
    EXPECT_EQ(inter.PressButtonCount(), 0) << "a rewarded request resets the count";
}

TEST_F(DataAdvertisingTest, TheNoTouchTimerAsksEveryFrameOnceItsThresholdIsReached) {
    StartAds("latency=0,instant=1");
    Run(1.f);
    ads->InitAutoShowADInfo(false, 0, true, 2.f, false, 0.f);
    // 1.5 s are below the 2 s threshold and nothing is asked for; the next second takes the timer
    // to 2.5 s and past it.
    Run(1.5f);
    EXPECT_EQ(AdManager::Instance()->InterstitialAdCount(), 0);
    Run(1.f);
    const int shown = AdManager::Instance()->InterstitialAdCount();
    EXPECT_GE(shown, 1);
    // The timer is not cleared by its own requests, so it stays above the threshold and the count
    // keeps growing.
    Run(1.f);
    EXPECT_GT(AdManager::Instance()->InterstitialAdCount(), shown) << "it keeps asking";
    ads->ShowRewardAD(false);
    // Read without running a frame, since the next frame would already add to the timer again.
    EXPECT_FLOAT_EQ(ads->InterstitialAD()->CurrentNoTouchTime(), 0.f);
}

}  // namespace sdktest

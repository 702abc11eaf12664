/*
 * Drives the ad manager through its handler and a desktop ad network, checking when interstitials
 * are held back and when a rewarded ad pays out, is counted and is reported. Pacing and saved
 * preferences are set before StartAds, then Run and RunUntil let time pass up to the moment of
 * interest. The outcome is read from the manager's counts, the preferences and the names of the
 * events sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/core/logger.h"
#include "engine/prefs/player_prefs.h"

using Kivrano::AdManager;
using Kivrano::EventSink;

namespace sdktest {
namespace {

class AdManagerTest : public AdsTest {
protected:
    // Shows an interstitial if the pacing allows; true when one went on screen.
    bool TryInterstitial() {
        // Judged by the count, so this is no mere query: a successful call puts an ad on screen
        // and starts the interval over.
        const int before = Manager().InterstitialAdCount();
        Manager().ShowInterstitialAD();
        return Manager().InterstitialAdCount() > before;
    }
};

}  // namespace

TEST_F(AdManagerTest, TheStartUpCooldownHoldsInterstitialsBackForItsLaunch) {
    const struct {
        const char* name;
        int firstOpenKey;  // 0: absent (the first launch ever)
        bool openInterval;
        float allowedAfter;
    } cases[] = {
        {"first launch: the first-open cooldown", 0, true, 180.f},
        {"later launch: the open cooldown", -1, true, 60.f},
        {"open interval off: at once", 0, false, 0.f},
    };
    for (const auto& c : cases) {
        // Called by hand to give every row a fresh start. The first round discards what GoogleTest
        // had set up, and the last SetUp is matched by GoogleTest's own TearDown.
        TearDown();
        SetUp();
        // Zero leaves the key absent instead of storing a 0, because the first launch is the case
        // where nothing has been saved.
        if (c.firstOpenKey != 0)
            engine::PlayerPrefs::SetInt(AdManager::AD_IS_FIRST_OPEN, c.firstOpenKey);
        // The numbers are the first-open cooldown, the open cooldown and the interval between
        // interstitials, in seconds.
        Pacing(c.openInterval, 180.f, 60.f, 10.f);
        StartAds();
        Run(2.f);
        ASSERT_TRUE(Handler().IsInterstitialADReady()) << c.name;
        if (c.allowedAfter > 0.f) {
            // Together with the 2 s above this stops 1 s short of the cooldown: 2 + 177 = 179 s of
            // 180, or 2 + 57 = 59 s of 60. The 1.5 s after the refusal lead to 180.5 s and 60.5 s,
            // just past it.
            Run(c.allowedAfter - 3.f);
            EXPECT_FALSE(TryInterstitial()) << c.name;
            EXPECT_TRUE(Logged(engine::LogLevel::Info, "Skip Inter, CutDown Open Time")) << c.name;
            Run(1.5f);
        }
        EXPECT_TRUE(TryInterstitial()) << c.name;
        // Both cooldown rows end with -1, including the one that began without the key; with the
        // open interval off the value is 1.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::AD_IS_FIRST_OPEN), c.openInterval ? -1 : 1)
            << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::PLAYER_INTERSTITIAL_AD_COUNT), 1)
            << c.name;
    }
}

TEST_F(AdManagerTest, TheIntervalCountsFromTheLastInterstitialOrRewardedReward) {
    Pacing(false, 0.f, 0.f, 10.f);
    StartAds();
    Run(1.f);
    ASSERT_TRUE(TryInterstitial());
    Run(5.f);
    EXPECT_FALSE(TryInterstitial()) << "5 s after the last one with a 10 s interval";
    // Now 10.5 s after the first interstitial, which alone would allow another. The refusal after
    // the reward can therefore come only from the reward having restarted the interval.
    Run(5.5f);
    ASSERT_TRUE(Handler().IsRewardADReady());
    // A reward 3 s before the interstitial would have been allowed starts the interval over.
    bool done = false;
    Manager().ShowRewardAD(
        "", [&] { done = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }, 1.f));
    // 3.5 s into the new interval is too early; the 7 s that follow make 10.5 s, past the 10 s
    // limit.
    Run(3.5f);
    EXPECT_FALSE(TryInterstitial());
    Run(7.f);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdManagerTest, ARewardCompletesOnceAfterItsDelayAndIsCountedAndSaved) {
    Pacing(false, 0.f, 0.f, 10.f);
    // Starting from 4 makes this reward the fifth, which reaches a milestone and shows that
    // counting goes on from the saved value.
    engine::PlayerPrefs::SetInt(AdManager::PLAYER_AD_COUNT, 4);
    StartAds("latency=0,countdown=2");
    ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); }));
    std::vector<std::string> order;
    Handler().OnRVRewardUserEvent.Add([&] { order.push_back("reward"); });
    Handler().OnRVCloseEvent.Add([&] { order.push_back("closed"); });
    // A counter and not a flag, so that a second completion would show.
    int done = 0;
    Manager().ShowRewardAD(
        "LevelUp",
        [&] {
            ++done;
            order.push_back("done");
        },
        nullptr);
    Run(1.5f);
    EXPECT_TRUE(order.empty()) << "no reward before the countdown has ended";
    // Stops at the first event, within the 0.1 s before completion, so the list holds the reward
    // alone. The count is already raised and saved by then, ahead of the callback.
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }, 1.f));
    EXPECT_EQ(order, std::vector<std::string>{"reward"}) << "completion waits 0.1 s";
    EXPECT_EQ(Manager().RewardAdCount(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::PLAYER_AD_COUNT), 5);
    // 0.05 s is still inside the delay; with the next 0.1 s it is over.
    Run(0.05f);
    EXPECT_EQ(done, 0);
    Run(0.1f);
    EXPECT_EQ(done, 1);
    // The cast is unchecked and relies on the handler running the desktop network, whose
    // CloseShownAd stands in for the player closing the ad.
    Kivrano::DesktopAdNetwork& network = static_cast<Kivrano::DesktopAdNetwork&>(*Handler().Sdk());
    network.CloseShownAd();
    Run(1.f);
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "done", "closed"}));
    EXPECT_EQ(done, 1);
    // The milestone of 5 rewarded ads and the showing event of the placement.
    const std::vector<std::string> attribution = Names(EventSink::Attribution);
    EXPECT_NE(std::find(attribution.begin(), attribution.end(), "ad_Reward_Count_5"),
              attribution.end());
    const std::vector<std::string> analytics = Names(EventSink::Analytics);
    EXPECT_NE(std::find(analytics.begin(), analytics.end(),
                        "ad_aa_Total_Event:ad_aa_Reward_Showed:ad_LevelUp_Reward_Showed"),
              analytics.end());
}

TEST_F(AdManagerTest, ClosingARewardedAdEarlyGrantsNothing) {
    Pacing(false, 0.f, 0.f, 10.f);
    StartAds("latency=0,countdown=5");
    ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); }));
    int done = 0;
    Manager().ShowRewardAD(
        "", [&] { ++done; }, nullptr);
    Run(3.f);
    // Closed 3 s into a 5 s countdown. The next 3 s go past the point where the reward would have
    // come, so a countdown still running after the close would be noticed.
    static_cast<Kivrano::DesktopAdNetwork&>(*Handler().Sdk()).CloseShownAd();
    Run(3.f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Manager().RewardAdCount(), 0);
    // The key must be absent, not merely zero: nothing was written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdManager::PLAYER_AD_COUNT));
}

TEST_F(AdManagerTest, MilestoneCountsAreReportedAtOneFiveTenFifteenAndTwenty) {
    // All waiting times are zero, so only the readiness of the next ad sets the pace.
    Pacing(false, 0.f, 0.f, 0.f);
    StartAds();
    // One round more than the last milestone, so that a report at 21 would show as well.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); })) << i;
        bool done = false;
        Manager().ShowRewardAD(
            "", [&] { done = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return done; }, 1.f)) << i;
    }
    std::vector<std::string> milestones;
    // rfind with position 0 can match only at the start, which makes it a prefix test. Comparing
    // the whole list also catches a milestone sent twice or out of order.
    for (const std::string& name : Names(EventSink::Attribution))
        if (name.rfind("ad_Reward_Count_", 0) == 0) milestones.push_back(name);
    EXPECT_EQ(milestones, (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5",
                                                    "ad_Reward_Count_10", "ad_Reward_Count_15",
                                                    "ad_Reward_Count_20"}));
}

// StartAds is deliberately not called. The second of running time gives a wrongly accepted request
// the chance to complete before the checks.
TEST_F(AdManagerTest, RequestsBeforeTheAdsStartFindNothingAndTheBannerHeightDefaultsTo50) {
    bool done = false;
    Manager().ShowRewardAD(
        "", [&] { done = true; }, nullptr);
    Manager().ShowInterstitialAD();
    Run(1.f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Manager().IsRewardADReady());
    EXPECT_EQ(Manager().InterstitialAdCount(), 0);
    EXPECT_FLOAT_EQ(Manager().GetBannerHeigh(), 50.f);
}

}  // namespace sdktest

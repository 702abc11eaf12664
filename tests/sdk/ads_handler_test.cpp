/*
 * Drives the ad handler against the desktop network and checks what it publishes: load spacing,
 * retries, the order of show callbacks, banner state, revenue reports and the consent switch. Each
 * test sets the pacing, starts the network with a settings string and steps frames until a load or
 * show has finished. Recorders are usually attached after the start-up loads, so the event list
 * holds just what the tested action caused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "sdk/ads/ad_manager_layer.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/analytics/attribution_mgr.h"

using Kivrano::AdValue;
using Kivrano::EventSink;
using Kivrano::FullScreenAd;
using Kivrano::RequestType;

namespace sdktest {
namespace {

class AdsHandlerTest : public AdsTest {
protected:
    // The lambda keeps the bare pointer, so the name must outlive the callback; string literals
    // do. Names land in one shared list, which is what lets a test compare order across different
    // callbacks.
    void Record(Loomkit::CallbackList<>& callback, const char* name) {
        callback.Add([this, name] { events.push_back(name); });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AdsHandlerTest, InitLoadsOneAdOfEachFullScreenFormatOneSecondApart) {
    Pacing(false, 0.f, 0.f, 10.f);
    Kivrano::DesktopAdNetwork& network = StartAds("latency=0.2");
    EXPECT_TRUE(Handler().IsInitSuccess);
    ASSERT_EQ(Handler().waitRequestList.size(), 3u);
    // With a latency of 0.2 s, the load begun in this 0.05 s frame is still pending when it is
    // counted.
    Run(kFrame);
    // The interstitial asked first and held the other formats back by a second.
    EXPECT_EQ(network.PendingLoadCount(), 1);
    EXPECT_NEAR(Handler().Gate(RequestType::Reward).waitTime, 1.f, 0.06f);
    EXPECT_NEAR(Handler().Gate(RequestType::Banner).waitTime, 1.f, 0.06f);
    EXPECT_LE(Handler().Gate(RequestType::Inter).waitTime, 0.f);
    // About 0.55 s have now passed: beyond the 0.2 s latency of the interstitial, but short of the
    // second for which the rewarded ad is held back.
    Run(0.5f);
    EXPECT_TRUE(Handler().IsInterstitialADReady());
    EXPECT_FALSE(Handler().IsRewardADReady());
    Run(1.f);
    EXPECT_TRUE(Handler().IsRewardADReady());
    EXPECT_FALSE(Handler().IsBannerLoad) << "no banner until one is asked for";
}

TEST_F(AdsHandlerTest, FailedLoadsRetryBehindTheBackOffAndASuccessResetsIt) {
    Pacing(false, 0.f, 0.f, 10.f);
    Kivrano::DesktopAdNetwork& network = StartAds("latency=0,fill=0");
    int failures = 0;
    Handler().OnRVLoadFailedEvent.Add([&] { ++failures; });
    // With a fill of 0 no load can succeed, so each attempt raises the failure event and lengthens
    // the wait before the next.
    Run(9.f);
    // Waits of 0, 1, 2, 4 s plus the spacing after the other format's loads.
    EXPECT_GE(failures, 3);
    EXPECT_LE(failures, 6);
    // The gate counts failures since the last success, so it matches the number of events as long
    // as nothing has loaded.
    EXPECT_EQ(Handler().Gate(RequestType::Reward).RequestCount, failures);
    // The running network is changed through its reference, so a later retry succeeds without a
    // restart. The 40 s limit leaves room for the wait that the failures have built up.
    network.Settings().fill = 1.f;
    ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); }, 40.f));
    EXPECT_EQ(Handler().Gate(RequestType::Reward).RequestCount, 0);
    EXPECT_FLOAT_EQ(Handler().Gate(RequestType::Reward).waitTime, 0.f);
}

TEST_F(AdsHandlerTest, EveryCallbackOfAShownRewardedAdIsRepublishedInOrderThenItReloads) {
    Pacing(false, 0.f, 0.f, 10.f);
    StartAds("latency=0,instant=1,revenue-reward=0.0015");
    ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); }));
    // Attached only once the first ad is ready. The closing "loaded" in the list is therefore the
    // reload after the show, not the start-up load.
    Record(Handler().OnRVShownEvent, "shown");
    Handler().OnRVPaidEvent.Add([this](const AdValue& value, FullScreenAd* ad) {
        // The value arrives in millionths of a currency unit: 0.0015 * 1000000 = 1500.
        events.push_back("paid " + std::to_string(value.Value) + " " +
                         ad->GetResponseInfo()->MediationAdapterClassName);
    });
    Record(Handler().OnRVRewardUserEvent, "reward");
    Record(Handler().OnRVCloseEvent, "closed");
    Record(Handler().OnRVLoadSucceedEvent, "loaded");
    Handler().ShowRewardAD();
    // Stops at the fifth event, the reload, so a missing callback shows up as a time-out here and
    // not as a wrong list below.
    ASSERT_TRUE(RunUntil([this] { return events.size() >= 5; }, 3.f));
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "paid 1500 SalonHouseAdsAdapter", "reward",
                                                "closed", "loaded"}));
    const std::vector<std::string> analytics = Names(EventSink::Analytics);
    EXPECT_NE(
        std::find(analytics.begin(), analytics.end(), "ad_aa_Total_Event:ad_Total_Reward_Showed"),
        analytics.end());
}

TEST_F(AdsHandlerTest, ARefusedShowReportsTheFailureAndLoadsAgain) {
    Pacing(false, 0.f, 0.f, 10.f);
    StartAds("latency=0,fail-show=1");
    ASSERT_TRUE(RunUntil([] { return Handler().IsInterstitialADReady(); }));
    // The "shown" recorder is there to catch a wrong event: a refused show must not report itself
    // as shown as well.
    Record(Handler().OnInterFailedToShowEvent, "failed");
    Record(Handler().OnInterLoadSucceedEvent, "loaded");
    Record(Handler().OnInterShownEvent, "shown");
    Handler().ShowInterstitialAD();
    ASSERT_TRUE(RunUntil([this] { return events.size() >= 2; }, 3.f));
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "loaded"}));
}

TEST_F(AdsHandlerTest, ABannerAskedForShowsOnceLoadedAndHides) {
    Pacing(false, 0.f, 0.f, 10.f);
    StartAds("latency=0");
    // Lets the start-up loads of the other formats go by, so that their one second spacing does
    // not hold up the banner request.
    Run(3.f);
    Record(Handler().OnBannerShownEvent, "shown");
    Record(Handler().OnBannerLoadEvent, "loaded");
    Record(Handler().OnBannerAdHideEvent, "hidden");
    Handler().ShowBanner();
    ASSERT_TRUE(RunUntil([] { return Handler().IsBannerLoad; }, 3.f));
    EXPECT_TRUE(Handler().isBannerShow);
    EXPECT_FLOAT_EQ(Handler().GetBannerHeigh(), Kivrano::DesktopAdNetwork::kBannerHeight);
    Handler().HideBanner();
    // "shown" comes before "loaded", as the handler announces the banner when it is asked for and
    // reports the load afterwards. Hiding raises its event at once, with no frame in between.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "loaded", "hidden"}));
    EXPECT_FALSE(Handler().isBannerShow);
}

}  // namespace sdktest

namespace sdktest {

TEST_F(AdsHandlerTest, PaidImpressionsReachTheAttributionServiceWithTheNetworksValues) {
    // All cooldowns are zero so that the interstitial may follow directly on the rewarded ad.
    Pacing(false, 0.f, 0.f, 0.f);
    Kivrano::AdManagerLayer::Install();
    Kivrano::AttributionMgr::Instance().Init();
    StartAds("latency=0,instant=1,revenue-reward=0.0015,revenue-inter=0.004,currency=EUR");
    ASSERT_TRUE(RunUntil([] { return Handler().IsRewardADReady(); }));
    bool done = false;
    Manager().ShowRewardAD(
        "", [&] { done = true; }, nullptr);
    // Waiting for the reward to complete before asking for the interstitial fixes the order of the
    // records compared below: rewarded first, interstitial second.
    ASSERT_TRUE(RunUntil([&] { return done; }, 1.f));
    ASSERT_TRUE(RunUntil([] { return Manager().IsInterstitialCanShow(); }, 1.f));
    Manager().ShowInterstitialAD();
    // Four frames, enough for the instant interstitial to deliver its paid callback.
    Run(0.2f);
    std::vector<SentEvent> revenue;
    for (const SentEvent& e : Sent())
        if (e.service == EventSink::Attribution && e.event == "ad_revenue") revenue.push_back(e);
    // Asserted, not just expected, because the loop below uses the index into the two expected
    // values.
    ASSERT_EQ(revenue.size(), 2u);
    const double expected[] = {0.0015, 0.004};
    for (std::size_t i = 0; i < revenue.size(); ++i) {
        EXPECT_EQ(revenue[i].Param("platform"), Kivrano::DesktopAdNetwork::kNetworkName);
        EXPECT_EQ(revenue[i].Param("currency"), "EUR");
        EXPECT_EQ(revenue[i].Param("networkName"), Kivrano::DesktopAdNetwork::kAdapterClassName);
        // The attribution service gets the plain amount, while the analytics records further down
        // carry the same impressions in millionths, 0.004 becoming 4000.
        EXPECT_NEAR(revenue[i].params.Find("revenue")->AsNumber(), expected[i], 1e-9);
    }
    std::vector<SentEvent> impressions;
    for (const SentEvent& e : Sent())
        if (e.service == EventSink::Analytics && e.event == "ad_impression")
            impressions.push_back(e);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0].params.Find("valueMicros")->AsInteger(), 1500);
    EXPECT_EQ(impressions[1].params.Find("valueMicros")->AsInteger(), 4000);
    EXPECT_EQ(impressions[0].Param("adapter"), Kivrano::DesktopAdNetwork::kAdapterClassName);
    EXPECT_EQ(impressions[0].Param("currency"), "EUR");
}

}  // namespace sdktest

namespace sdktest {

TEST_F(AdsHandlerTest, TheConsentAnswerSwitchesPersonalisedAdsBeforeAndAfterTheStart) {
    Pacing(false, 0.f, 0.f, 10.f);
    Kivrano::AdManagerLayer::Install();
    Kivrano::AdSdkSwitches switches;
    // Set before the network exists, so the first check shows that the start picks up a stored
    // switch. The second change comes while the network runs and must reach it without a frame or
    // a restart.
    switches.personalizedAds = true;
    Kivrano::SDKBundle::SetAdSwitches(switches);
    Kivrano::DesktopAdNetwork& network = StartAds();
    EXPECT_TRUE(network.Personalized());
    switches.personalizedAds = false;
    Kivrano::SDKBundle::SetAdSwitches(switches);
    EXPECT_FALSE(network.Personalized());
}

}  // namespace sdktest

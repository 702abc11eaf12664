/*
 * Drives the desktop ad network by hand: a test builds a network from a settings list and a fixed
 * seed, asks for an ad, and moves time on with Update, which answers loads and starts shows. The
 * fixture's callbacks and its recording screen write to one shared log, so a test compares their
 * combined order as a single list. Handlers must be attached before the Update that raises them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/banner_view.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/ads/i_house_ad_screen.h"

using Kivrano::AdFormat;
using Kivrano::AdValue;
using Kivrano::DesktopAdNetwork;
using Kivrano::DesktopAdSettings;
using Kivrano::FullScreenAd;

namespace {

// Keeps a reference to the caller's vector, so screen calls interleave with ad callbacks in the
// order they happen. The vector must outlive this object.
class RecordingScreen final : public Kivrano::IHouseAdScreen {
public:
    explicit RecordingScreen(std::vector<std::string>& lines) : log(lines) {}
    void OpenAd(DesktopAdNetwork&) override { log.push_back("screen open"); }
    void CloseAd() override { log.push_back("screen close"); }
    void ShowBanner(DesktopAdNetwork&) override { log.push_back("banner on"); }
    void HideBanner() override { log.push_back("banner off"); }
    std::vector<std::string>& log;
};

// A key absent from the list keeps its default; expected values such as 12000 for a rewarded ad
// depend on that.
DesktopAdSettings Settings(const char* list) {
    DesktopAdSettings settings;
    settings.Apply(list, "test");
    return settings;
}

class DesktopAdNetworkTest : public ::testing::Test {
protected:
    // Even with latency=0 the answer needs at least one Update. The loop stops at the first ad and
    // gives up after 100 steps of 0.1 s, returning null; a refused load ends the same way.
    std::shared_ptr<FullScreenAd> Load(DesktopAdNetwork& network, AdFormat format) {
        std::shared_ptr<FullScreenAd> loaded;
        network.LoadFullScreenAd(format, "unit",
                                 [&](std::shared_ptr<FullScreenAd> ad, const Kivrano::AdError*) {
                                     loaded = std::move(ad);
                                 });
        for (int i = 0; i < 100 && loaded == nullptr; ++i) network.Update(0.1f);
        return loaded;
    }
    void Watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Add([this] { log.push_back("opened"); });
        // Value counts millionths of the currency unit, so a revenue of 0.0015 is logged as "paid
        // 1500 USD".
        ad.OnAdPaid.Add([this](const AdValue& value) {
            log.push_back("paid " + std::to_string(value.Value) + " " + value.CurrencyCode);
        });
        ad.OnAdFullScreenContentFailed.Add(
            [this](const Kivrano::AdError&) { log.push_back("failed"); });
        ad.OnAdFullScreenContentClosed.Add([this] { log.push_back("closed"); });
    }
    void Show(FullScreenAd& ad) {
        Watch(ad);
        ad.Show([this] { log.push_back("reward"); });
    }

    std::vector<std::string> log;
    // Declared after log, whose reference it holds, so log is built first and destroyed last.
    RecordingScreen screen{log};
};

}  // namespace

TEST_F(DesktopAdNetworkTest, LoadsAreAnsweredAfterTheLatencyNeverInsideTheRequest) {
    DesktopAdNetwork network(Settings("latency=1.5,fill=1"), 7);
    int answers = 0;
    network.LoadFullScreenAd(AdFormat::Rewarded, "unit",
                             [&](std::shared_ptr<FullScreenAd> ad, const Kivrano::AdError* error) {
                                 ++answers;
                                 EXPECT_NE(ad, nullptr);
                                 EXPECT_EQ(error, nullptr);
                                 EXPECT_EQ(ad->GetResponseInfo()->MediationAdapterClassName,
                                           DesktopAdNetwork::kAdapterClassName);
                             });
    EXPECT_EQ(answers, 0);
    // 1.0 s falls short of the 1.5 s latency; the 0.5 s step reaches it exactly, which is enough
    // for the answer.
    network.Update(1.0f);
    EXPECT_EQ(answers, 0);
    network.Update(0.5f);
    EXPECT_EQ(answers, 1);
    network.Update(1.0f);
    EXPECT_EQ(answers, 1);
}

TEST_F(DesktopAdNetworkTest, TheFillRateDecidesHowManyLoadsGetAnAd) {
    // At fill 0.5 the mean is 100 ads with a standard deviation of about 7, so 70 to 130 leaves
    // over four deviations on each side. At 0 and 1 the count must be exact.
    const struct {
        const char* settings;
        int lowest, highest;  // ads out of 200 loads
    } cases[] = {{"fill=0,latency=0", 0, 0},
                 {"fill=1,latency=0", 200, 200},
                 {"fill=0.5,latency=0", 70, 130}};
    for (const auto& c : cases) {
        DesktopAdNetwork network(Settings(c.settings), 11);
        int ads = 0, errors = 0;
        for (int i = 0; i < 200; ++i)
            network.LoadFullScreenAd(
                AdFormat::Interstitial, "unit",
                [&](std::shared_ptr<FullScreenAd> ad, const Kivrano::AdError* error) {
                    ads += ad != nullptr;
                    errors += error != nullptr && error->Message == "No fill.";
                });
        network.Update(0.f);
        EXPECT_GE(ads, c.lowest) << c.settings;
        EXPECT_LE(ads, c.highest) << c.settings;
        // A load must end in either an ad or the "No fill." error; a lost answer or another
        // message breaks the sum.
        EXPECT_EQ(ads + errors, 200) << c.settings;
    }
}

TEST_F(DesktopAdNetworkTest, ARewardedAdWatchedToTheEndRewardsBeforeItClosesOnce) {
    DesktopAdNetwork network(Settings("latency=0,countdown=3,revenue-reward=0.0015"), 3);
    network.Screen(&screen);
    std::shared_ptr<FullScreenAd> ad = Load(network, AdFormat::Rewarded);
    ASSERT_NE(ad, nullptr);
    Show(*ad);
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(log.empty()) << "the show starts in the next frame";
    network.Update(0.1f);
    ASSERT_NE(network.Shown(), nullptr);
    // The step that opens the ad takes nothing off the countdown: 3 s remain here, 1 s after the
    // 2.0 s step, and the 1.0 s step reaches zero and earns the reward.
    EXPECT_FLOAT_EQ(network.Shown()->Remaining(), 3.f);
    network.Update(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"screen open", "opened", "paid 1500 USD"}));
    network.Update(1.0f);
    EXPECT_TRUE(network.Shown()->rewardEarned);
    network.Update(5.0f);
    network.CloseShownAd();
    network.CloseShownAd();
    EXPECT_EQ(log, (std::vector<std::string>{"screen open", "opened", "paid 1500 USD", "reward",
                                             "screen close", "closed"}));
    EXPECT_EQ(network.Shown(), nullptr);
}

TEST_F(DesktopAdNetworkTest, ClosingBeforeTheCountdownEndsEarnsNothing) {
    DesktopAdNetwork network(Settings("latency=0,countdown=3"), 3);
    // No screen is set, so the network has to run without one and the log holds callbacks only.
    std::shared_ptr<FullScreenAd> ad = Load(network, AdFormat::Rewarded);
    Show(*ad);
    network.Update(0.1f);
    // 0.1 + 2.9 makes 3 s, but the opening step does not count, so 0.1 s is left at the close. The
    // long step afterwards checks that no late reward arrives.
    network.Update(2.9f);
    network.CloseShownAd();
    network.Update(10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid 12000 USD", "closed"}));
}

TEST_F(DesktopAdNetworkTest, InstantModeRunsTheSameCallbacksInTheSameOrderWithinOneFrame) {
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        log.clear();
        // A 30 s countdown cannot run out in one 1/60 s frame, so the reward below arrives only if
        // instant mode skips it.
        DesktopAdNetwork network(Settings("latency=0,countdown=30,instant=1"), 3);
        network.Screen(&screen);
        std::shared_ptr<FullScreenAd> ad = Load(network, format);
        Show(*ad);
        network.Update(1.f / 60.f);
        std::vector<std::string> expected{
            "opened", format == AdFormat::Rewarded ? "paid 12000 USD" : "paid 4000 USD"};
        if (format == AdFormat::Rewarded) expected.push_back("reward");
        expected.push_back("closed");
        EXPECT_EQ(log, expected) << "no screen in instant mode, nothing left showing";
        EXPECT_EQ(network.Shown(), nullptr);
    }
}

TEST_F(DesktopAdNetworkTest, RefusedShowsFailInTheNextFrameWithoutOpening) {
    const struct {
        const char* name;
        const char* settings;
        bool showTwice;
    } cases[] = {{"fail-show 1", "latency=0,fail-show=1", false},
                 {"the same ad shown again", "latency=0,instant=1", true}};
    for (const auto& c : cases) {
        log.clear();
        DesktopAdNetwork network(Settings(c.settings), 5);
        std::shared_ptr<FullScreenAd> ad = Load(network, AdFormat::Rewarded);
        Show(*ad);
        if (c.showTwice) {
            // The first show must finish before the second is tried. The second goes to ad->Show
            // directly because the Show helper would attach the handlers again.
            network.Update(0.f);
            log.clear();
            ad->Show([this] { log.push_back("reward"); });
        }
        EXPECT_TRUE(log.empty()) << c.name;
        network.Update(0.f);
        EXPECT_EQ(log, std::vector<std::string>{"failed"}) << c.name;
    }
}

TEST_F(DesktopAdNetworkTest, ABannerShowsItselfOnceLoadedAndPaysPerImpression) {
    DesktopAdNetwork network(Settings("latency=0.5,revenue-banner=0.0005"), 5);
    network.Screen(&screen);
    std::shared_ptr<Kivrano::BannerView> banner = network.CreateBanner("banner");
    banner->OnBannerAdLoaded.Add([this] { log.push_back("loaded"); });
    banner->OnAdPaid.Add(
        [this](const AdValue& v) { log.push_back("paid " + std::to_string(v.Value)); });
    banner->OnAdFullScreenContentOpened.Add([this] { log.push_back("clicked"); });
    // No show call follows: loading alone puts the banner up, and "banner on" comes before
    // "loaded".
    banner->LoadAd();
    network.Update(0.4f);
    EXPECT_TRUE(log.empty());
    network.Update(0.1f);
    network.ClickBanner();
    banner->Hide();
    // A click on a hidden banner is ignored, so the log holds a single "clicked".
    network.ClickBanner();
    EXPECT_EQ(log, (std::vector<std::string>{"banner on", "loaded", "paid 500", "clicked",
                                             "banner off"}));
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), DesktopAdNetwork::kBannerHeight);
}

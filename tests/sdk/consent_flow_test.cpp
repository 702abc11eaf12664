/*
 * Launches the whole game in a harness and checks that the SDKs start only when consent is
 * settled. One test goes through a table of launches with an answer given on the command line or
 * none at all, the other taps the dialog and then restarts on the same save. Both poll small
 * static predicates about the bundle, the dialog and the ads while the harness steps the game,
 * then compare the saved values and the ad switches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/analytics/social_events_mgr.h"
#include "sdk/bundle/kiv_sdk_bundle_behaviour.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/bundle/sdk_bundle_settings.h"
#include "sdk/consent/consent_mgr.h"
#include "sdk/consent/desktop_consent_service.h"
#include "sdk/consent/ui_consent.h"
#include "support/salon_harness.h"

namespace {

using Kivrano::AdSdkSwitches;
using Kivrano::DesktopConsentService;
using Kivrano::KivSDKBundleBehaviour;
using Kivrano::SDKBundle;

struct Launch {
    bool required;
    std::string answer;  // --consent, "" when nobody answers
};

class ConsentFlowTest : public ::testing::Test {
protected:
    testsupport::SalonHarness::Options Options(const Launch& launch) {
        testsupport::SalonHarness::Options options;
        options.consent = launch.answer;
        // The launch is captured by value because the harness runs this after Options has
        // returned, when a temporary passed in by the caller may be gone.
        options.prepareSave = [launch] {
            auto settings = std::make_unique<Kivrano::SDKBundleSettings>();
            settings->consentRequired = launch.required;
            SDKBundle::SetSettings(std::move(settings));
        };
        return options;
    }
    static KivSDKBundleBehaviour* Bundle() { return KivSDKBundleBehaviour::Instance(); }
    // The bundle has no instance until the bootstrap has created it, and this is polled from early
    // on, hence the null test.
    static bool Started() { return Bundle() != nullptr && Bundle()->IsSDKStarted(); }
    static bool DialogOpen() {
        auto* ui = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
        return ui != nullptr && ui->GetUIForm<UIConsent>() != nullptr;
    }
    // The default of -1 tells a key that was never saved from any value the consent service
    // stores.
    static int Saved(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
    static bool AdsStarted() {
        // HasInstance comes first so that merely asking does not reach for an ads handler that has
        // not been made yet.
        return Kivrano::AdsHandler::HasInstance() && Kivrano::AdsHandler::Instance()->IsInitSuccess;
    }
};

TEST_F(ConsentFlowTest, EachAnswerStartsTheSdksOnceAndSavesWhatItShould) {
    // When consent is required the answer decides and is saved: both answers give status 3, with
    // choice 1 for accept and 2 for decline. When it is not required the answer is ignored,
    // nothing is saved and ads are personalised even for "decline".
    const struct {
        Launch launch;
        double startsWithin;  // game seconds
        int savedStatus, savedChoice;
        bool personalized;
    } cases[] = {
        {{true, "accept"}, 0.1, 3, 1, true},    {{true, "decline"}, 0.1, 3, 2, false},
        {{true, ""}, 60.1, -1, -1, false},  // the time-out: asked again next launch
        {{false, "accept"}, 0.1, -1, -1, true}, {{false, "decline"}, 0.1, -1, -1, true},
        {{false, ""}, 0.1, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.launch.required ? "required, " : "not required, ") +
                     (c.launch.answer.empty() ? "no answer" : c.launch.answer));
        // Each case gets its own harness, destroyed at the end of the turn, so no case sees the
        // state of the one before.
        testsupport::SalonHarness salon(Options(c.launch));
        // Only the time-out case enters here. At 59.1 s the dialog must still be open with no ads
        // started, which proves that the start comes from the time-out and not from something
        // earlier.
        if (c.startsWithin > 1.0) {
            EXPECT_FALSE(salon.RunUntil(Started, c.startsWithin - 1.0));
            EXPECT_TRUE(DialogOpen());
            EXPECT_FALSE(AdsStarted());
        }
        EXPECT_TRUE(salon.RunUntil(Started, c.startsWithin));
        // The ads may come up some steps after the SDKs count as started, so the game runs on
        // before they are checked.
        salon.Step(120);
        EXPECT_TRUE(AdsStarted());
        const AdSdkSwitches& switches = SDKBundle::AdSwitches();
        EXPECT_TRUE(Kivrano::SocialEventsMgr::Instance().isInit);
        EXPECT_EQ(Saved(DesktopConsentService::StatusKey), c.savedStatus);
        EXPECT_EQ(Saved(DesktopConsentService::ChoiceKey), c.savedChoice);
        EXPECT_EQ(switches.personalizedAds, c.personalized);
        EXPECT_TRUE(switches.raiseAdEventsOnMainThread);
        EXPECT_TRUE(switches.pauseAppWhileBackgrounded);
        EXPECT_EQ(Kivrano::ConsentMgr::Instance().CanPersonalizeAds(), c.personalized);
    }
}

TEST_F(ConsentFlowTest, TheDialogIsAnsweredByATapAndRememberedNextLaunch) {
    testsupport::SalonHarness::Options options = Options({true, ""});
    // The answer has to survive the Restart below, so this launch works on a save file.
    options.saveFile = true;
    testsupport::SalonHarness salon(options);
    ASSERT_TRUE(salon.RunUntil(DialogOpen, 5.0));
    salon.Step(30);  // the open animation
    // The open dialog alone must hold everything back; checked before the tap so that the start
    // afterwards can only come from the answer.
    EXPECT_FALSE(Started());
    EXPECT_FALSE(AdsStarted());
    salon.Tap({270.f, 336.f});  // "Decline" sits below "Accept"; this is "Accept"
    salon.Step(2);
    EXPECT_TRUE(Started());
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(SDKBundle::AdSwitches().personalizedAds);
    EXPECT_EQ(Saved(DesktopConsentService::ChoiceKey), 1);

    salon.Restart();
    // A settled answer starts the SDKs while the bootstrap is created, before any frame.
    EXPECT_TRUE(Started());
    // Gives the dialog ample time to appear if the saved answer were not honoured.
    salon.Step(300);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(AdsStarted());
    EXPECT_TRUE(SDKBundle::AdSwitches().personalizedAds);
}

}  // namespace

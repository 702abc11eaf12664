/*
 * Runs the game through the salon harness to check how the SDK bootstrap behaves inside it. The
 * settings go in through the harness's prepareSave callback, which runs before the start scene is
 * built, so the bootstrap finds them when it wakes. The tests then step frames and look at the
 * overlay labels, at which bootstrap object survives, and at the forms the rating flow opens and
 * closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lauch.h"
#include "economy/data_system.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/bundle/kiv_sdk_bundle_behaviour.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/bundle/sdk_bundle_settings.h"
#include "sdk/rate/kiv_rate_mgr.h"
#include "sdk/rate/ui_rate_prompt.h"
#include "sdk/rate/win_rate_window.h"
#include "sdk_fixture.h"
#include "support/salon_harness.h"

namespace {

using Kivrano::KivSDKBundleBehaviour;

LoomkitRuntime::UIComponent* UI() {
    return LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
}

// The flags are captured by value because the callback runs later, inside the harness constructor,
// when this function has returned. A new settings object is made on each run, since SetSettings
// takes ownership of it.
testsupport::SalonHarness::Options WithSettings(bool enableFPS, bool enableDevMode) {
    testsupport::SalonHarness::Options options;
    options.prepareSave = [enableFPS, enableDevMode] {
        auto settings = std::make_unique<Kivrano::SDKBundleSettings>();
        settings->enableFPS = enableFPS;
        settings->enableDevMode = enableDevMode;
        Kivrano::SDKBundle::SetSettings(std::move(settings));
    };
    return options;
}

// Relies on the harness having installed the scripted backend. Both events are queued at once and
// take effect in the frames stepped afterwards. A failed ASSERT leaves this helper only; the
// calling test goes on.
void PressF3() {
    auto* input = dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend());
    ASSERT_NE(input, nullptr);
    input->Push({engine::InputEventKind::KeyDown, static_cast<int>(engine::KeyCode::F3), 0, 0, 0});
    input->Push({engine::InputEventKind::KeyUp, static_cast<int>(engine::KeyCode::F3), 0, 0, 0});
}

TEST(SdkBootstrapTest, TheOverlayFollowsTheSettingsAndF3) {
    // The overlay is shown when either switch is on, but the frame rate is counted only with
    // enableFPS.
    const struct {
        bool enableFPS, enableDevMode;
        bool shown, counting;
    } cases[] = {{false, false, false, false},
                 {true, false, true, true},
                 {false, true, true, false},
                 {true, true, true, true}};
    for (const auto& c : cases) {
        // Names the case in a failure message: "10" is enableFPS on and enableDevMode off.
        SCOPED_TRACE(std::to_string(c.enableFPS) + std::to_string(c.enableDevMode));
        testsupport::SalonHarness salon(WithSettings(c.enableFPS, c.enableDevMode));
        salon.Step(60);
        const KivSDKBundleBehaviour* bundle = KivSDKBundleBehaviour::Instance();
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->Overlay().Shown(), c.shown);
        EXPECT_EQ(bundle->Overlay().DevLabel()->GetText(), "Dev Test");
        EXPECT_EQ(bundle->Overlay().FpsLabel()->GetText(),
                  c.counting ? "FPS: 60.00 (16.67 ms)" : "");
        // F3 turns the frame rate on where the settings leave it off, and off where on.
        PressF3();
        salon.Step(60);
        // After the key the frame rate is on exactly where enableFPS was off, and the dev label
        // keeps the overlay up regardless. With only enableFPS set the overlay disappears; with
        // both set it stays.
        EXPECT_EQ(bundle->Overlay().Shown(), !c.enableFPS || c.enableDevMode);
        if (!c.enableFPS) {
            EXPECT_EQ(bundle->Overlay().FpsLabel()->GetText(), "FPS: 60.00 (16.67 ms)");
        }
    }
}

// The context is the caller's string. Messages are joined without a separator, which is enough for
// a substring search.
void CaptureErrors(engine::LogLevel level, std::string_view message, void* context) {
    if (level == engine::LogLevel::Error) static_cast<std::string*>(context)->append(message);
}

TEST(SdkBootstrapTest, OnlyOneBootstrapAtTheRootStartsTheSdks) {
    testsupport::SalonHarness salon;
    std::string errors;
    salon.Step(5);
    KivSDKBundleBehaviour* first = KivSDKBundleBehaviour::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsSDKStarted());

    // Two rejected cases: a second bootstrap at the root, and one below another object, which is
    // refused for its place.
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<KivSDKBundleBehaviour>();
    engine::GameObject* nested = engine::GameObject::Create("Nested", second->GetTransform());
    // Capturing just around this call ties the error to the nested object. The capture is removed
    // again because it points at a local string.
    engine::Logger::SetCapture(&CaptureErrors, &errors);
    nested->AddComponent<KivSDKBundleBehaviour>();
    engine::Logger::SetCapture(nullptr, nullptr);
    EXPECT_NE(errors.find("KivSDKBundle must be placed at the root level of the scene."),
              std::string::npos);
    // Lets frames pass before the lookup, so the check does not need the destruction to be
    // immediate.
    salon.Step(2);
    EXPECT_EQ(KivSDKBundleBehaviour::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);  // destroyed itself
}

TEST(SdkBootstrapTest, TheRatingFormAsksTheSystemModuleAndTheDialogRecordsTheStars) {
    testsupport::SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    Win_RateWindow* rate = UI()->OpenUIForm<Win_RateWindow>();
    ASSERT_NE(rate, nullptr);
    salon.Step(30);
    rate->OnClick("btnYes", nullptr);
    salon.Step(30);
    EXPECT_EQ(UI()->GetUIForm<Win_RateWindow>(), nullptr);
    UIRatePrompt* prompt = UI()->GetUIForm<UIRatePrompt>();
    ASSERT_NE(prompt, nullptr);
    prompt->OnClick("star4", nullptr);
    prompt->OnClick("star1", nullptr);  // one answer only
    // The second click must not replace the 4 with a 1; the fallback of -1 would show that nothing
    // was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Kivrano::KivRateMgr::RateStarsKey, -1), 4);
    salon.Step(30);
    EXPECT_NE(UI()->GetUIForm<UIRatePrompt>(), nullptr);  // thanking
    salon.Step(60);
    EXPECT_EQ(UI()->GetUIForm<UIRatePrompt>(), nullptr);

    // Declining closes the flow: no star prompt may follow.
    UI()->OpenUIForm<Win_RateWindow>()->OnClick("btnNo", nullptr);
    salon.Step(30);
    EXPECT_EQ(UI()->GetUIForm<UIRatePrompt>(), nullptr);
}

}  // namespace

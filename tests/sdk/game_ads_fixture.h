/*
 * Boots the whole game for ad tests and steps it frame by frame at a fixed rate. SetUp runs the
 * start scene until the battle procedure is current; a test then calls StartAds to install a
 * network, moves time with Run or RunUntil, and reads the result from the open forms or from the
 * recorded events. Much of the state is process-wide, so SetUp and TearDown both reset it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_types.h"
#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/platform.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/localization/localization_package.h"
#include "engine/nav/pathfinder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/localization/language.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/ads/form_house_ad_screen.h"
#include "sdk/ads/ui_house_ad.h"
#include "sdk/advertising/advertising_event_args.h"
#include "sdk/advertising/data_advertising.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/desktop_analytics_sdk.h"
#include "sdk_fixture.h"
#include "ui/ui_message.h"

namespace sdktest {

using Kivrano::AdManager;
using Kivrano::AdsHandler;
using Kivrano::DesktopAdNetwork;
using Kivrano::UIHouseAd;

// The game from its start scene to play, with the desktop network drawing on the game's
// forms; the ads start as the SDK bootstrap starts them once consent is settled.
template <class TPlatform = engine::NullPlatform>
class GameAdsTest : public SdkTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        SdkTest::SetUp();
        // Google Test still calls TearDown after a skip or a failed assertion in SetUp, so
        // TearDown has to cope with a game that never started.
        if (!OpenPlatform()) GTEST_SKIP() << "no window can be opened here";
        engine::Time::Reset();
        // Every frame advances game time by the same 1/60 s whatever the real clock does, so Run
        // can turn seconds into a frame count.
        engine::Time::FixedFrameDelta(kFrame);
        engine::PlayerPrefs::DeleteAll();
        engine::Scene::SetActive(scene.get());
        Kivrano::AnalyticsManager::UseSdk(&analytics);
        auto settings = std::make_unique<Kivrano::SDKBundleSettings>();
        settings->enableOpenIntervalTime = false;
        settings->interstitialIntervalTime = 0.f;
        Kivrano::SDKBundle::SetSettings(std::move(settings));
        AppTypes::Register();
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/StartScene"));
        // Allows up to 300 frames, 5 s of game time, to reach the battle.
        for (int i = 0; i < 300 && !InBattle(); ++i) engine::FrameLoop::RunFrame(platform);
        ASSERT_TRUE(InBattle());
        engine::LocalizationPackage::SetCatalogFolder(std::string(SALON_ASSETS_DIR) +
                                                      "/Localization");
        Lauch::Localization->Language(Loomkit::Language::English);
        Lauch::Localization->LoadData();
        ads = Lauch::Advertising;
        ASSERT_NE(ads, nullptr);
        Lauch::Event->Subscribe(
            ShowWatchADSuccessEventArg::EventId(),
            Loomkit::GameEventHandler::Bind(this, [this](void*, auto& e) {
                // The cast holds because this handler is subscribed under that event's id alone.
                watched.push_back(static_cast<ShowWatchADSuccessEventArg&>(e).AdType());
            }));
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed while the resources are still loaded.
        // Left to the destructor, it would outlive the platform, analytics and screen members,
        // which are declared after it.
        scene.reset();
        engine::Scene::SetActive(nullptr);
        engine::RoutineScheduler::Clear();
        engine::DestroyQueue::Clear();
        engine::Pathfinder::Clear();
        engine::LocalizationPackage::SetCatalogFolder("");
        engine::Resources::UnloadAll();
        engine::Time::Reset();
        engine::PlayerPrefs::DeleteAll();
        SdkTest::TearDown();
    }

    // A fixture whose platform needs opening overrides this; returning false skips the test before
    // any game state is touched.
    virtual bool OpenPlatform() { return true; }
    static bool InBattle() {
        // Procedure may still be null in the first frames. A null current procedure is fine too,
        // since dynamic_cast then gives null.
        return Lauch::Procedure != nullptr &&
               dynamic_cast<ProcedureBattle*>(Lauch::Procedure->CurrentProcedure()) != nullptr;
    }
    DesktopAdNetwork& StartAds(const char* list) {
        Kivrano::DesktopAdSettings settings;
        settings.Apply(list, "test");
        auto owned = std::make_unique<DesktopAdNetwork>(settings, 1);
        // Taken before the move below: AdsHandler gets ownership, the object stays where it is,
        // and the reference is good for as long as the handler keeps the network.
        DesktopAdNetwork& network = *owned;
        network.Screen(&screen);
        AdsHandler::Instance()->UseSdk(std::move(owned));
        AdManager::Instance()->Init();
        return network;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames even if the float division
        // lands just under 12.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine::FrameLoop::RunFrame(platform);
    }
    template <class TCondition>
    bool RunUntil(TCondition condition, float limit = 10.f) {
        // The condition is tested before each frame, so one that already holds runs no frame, and
        // once more after the last. The limit is in game seconds.
        for (float t = 0; t <= limit; t += kFrame) {
            if (condition()) return true;
            engine::FrameLoop::RunFrame(platform);
        }
        return condition();
    }
    // Null while no such form is open, which tests use to check that nothing is shown.
    static UIHouseAd* Overlay() { return Lauch::UI->GetUIForm<UIHouseAd>(); }
    static UIMessage* Message() { return Lauch::UI->GetUIForm<UIMessage>(); }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Start");
    TPlatform platform;
    Kivrano::DesktopAnalyticsSdk analytics;
    Kivrano::FormHouseAdScreen screen;
    DataAdvertising* ads = nullptr;
    std::vector<std::string> watched;
};

}  // namespace sdktest

/*
 * Runs the ad layer without a window or a real network, so that a test can step it and look at its
 * state between frames. SetUp resets clock, preferences and active scene, a test then calls Pacing
 * and StartAds, and Run or RunUntil push frames through the frame loop on the null platform. The
 * ad handler and manager are shared instances, which is why the settings are given before StartAds
 * initialises them.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/desktop_analytics_sdk.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/bundle/sdk_bundle_settings.h"
#include "sdk_fixture.h"

namespace sdktest {

// The ad layer on a scene of its own, stepped frame by frame on a fixed clock, with the
// desktop network given the settings each test names.
class AdsTest : public SdkTest {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        SdkTest::SetUp();
        logLines.clear();
        // The member initialiser has already built a scene for the first SetUp; this branch serves
        // a SetUp that follows a TearDown on the same object.
        if (scene == nullptr) scene = std::make_unique<engine::Scene>("Ads");
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(kFrame);
        engine::PlayerPrefs::DeleteAll();
        engine::Scene::SetActive(scene.get());
        Kivrano::AnalyticsManager::UseSdk(&analytics);
    }
    void TearDown() override {
        // The scene goes first, so whatever its destruction still puts in the scheduler or the
        // destroy queue is dropped by the Clear calls below.
        scene.reset();
        engine::Scene::SetActive(nullptr);
        engine::RoutineScheduler::Clear();
        engine::DestroyQueue::Clear();
        engine::Time::Reset();
        engine::PlayerPrefs::DeleteAll();
        SdkTest::TearDown();
    }

    // Interstitial pacing: open interval on/off, first-open and open cooldowns, interval.
    static void Pacing(bool openInterval, float firstOpen, float open, float interval) {
        auto settings = std::make_unique<Kivrano::SDKBundleSettings>();
        settings->enableOpenIntervalTime = openInterval;
        settings->firstOpenInterstitialIntervalTime = firstOpen;
        settings->OpenInterstitialIntervalTime = open;
        settings->interstitialIntervalTime = interval;
        Kivrano::SDKBundle::SetSettings(std::move(settings));
    }
    Kivrano::DesktopAdNetwork& StartAds(const char* network = "latency=0,instant=1") {
        Kivrano::DesktopAdSettings settings;
        settings.Apply(network, "test");
        auto owned = std::make_unique<Kivrano::DesktopAdNetwork>(settings, 1);
        // The reference is taken before ownership moves to the handler, so it is valid only as
        // long as the handler keeps this network.
        Kivrano::DesktopAdNetwork& raw = *owned;
        Kivrano::AdsHandler::Instance()->UseSdk(std::move(owned));
        Kivrano::AdManager::Instance()->Init();
        return raw;
    }
    void Run(float seconds) {
        // Rounded, because the float quotient can fall just under a whole number and a plain cast
        // would lose a frame: 0.5 s is 10 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(platform);
    }
    template <class TCondition>
    bool RunUntil(TCondition condition, float limit = 30.f) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last one.
        for (float t = 0; t <= limit; t += kFrame) {
            if (condition()) return true;
            engine::FrameLoop::RunFrame(platform);
        }
        return condition();
    }
    static Kivrano::AdsHandler& Handler() { return *Kivrano::AdsHandler::Instance(); }
    static Kivrano::AdManager& Manager() { return *Kivrano::AdManager::Instance(); }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Ads");
    engine::NullPlatform platform;
    Kivrano::DesktopAnalyticsSdk analytics;
};

}  // namespace sdktest

// The ad layer's per-frame work while the game plays: the desktop network's clock, the load
// gates, the interstitial interval and the game's ad module with its triggers off (as shipped)
// and on, with the heap allocations each makes (the "allocs" counter, per iteration). And
// what one rewarded ad costs from show to reload.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/allocation_counter.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/scene.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/advertising/advertising_interstitial.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/bundle/sdk_bundle_settings.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Ads started on a scene of their own (nothing else in it), both full-screen ads loaded; a
// frame is one engine frame of that scene.
class LoadedAds {
public:
    explicit LoadedAds(const char* network) {
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(kFrame);
        engine::Scene::SetActive(&m_Scene);
        auto settings = std::make_unique<Kivrano::SDKBundleSettings>();
        settings->enableOpenIntervalTime = false;
        Kivrano::SDKBundle::SetSettings(std::move(settings));
        Kivrano::DesktopAdSettings ads;
        ads.Apply(network, "bench");
        Kivrano::AdsHandler::Instance()->UseSdk(
            std::make_unique<Kivrano::DesktopAdNetwork>(ads, 1));
        Kivrano::AdManager::Instance()->Init();
        for (int i = 0; i < 600 && !Handler().IsRewardADReady(); ++i) Frame();
    }
    ~LoadedAds() {
        engine::Scene::SetActive(nullptr);
        engine::RoutineScheduler::Clear();
        engine::DestroyQueue::Clear();
        engine::Time::Reset();
        Kivrano::SDKBundle::SetSettings(nullptr);
    }
    static Kivrano::AdsHandler& Handler() { return *Kivrano::AdsHandler::Instance(); }
    static void Frame() { engine::FrameLoop::RunFrame(Platform()); }

private:
    static engine::NullPlatform& Platform() {
        static engine::NullPlatform platform;
        return platform;
    }
    engine::Scene m_Scene{"AdsBench"};
};

void BM_AdLayerFrameWithAdsLoaded(benchmark::State& state) {
    LoadedAds ads("latency=0.5,instant=1");
    {
        AllocationCounter counter(state);
        for (auto _ : state) LoadedAds::Frame();
    }
    state.counters["ready"] = LoadedAds::Handler().IsRewardADReady() ? 1 : 0;
}
BENCHMARK(BM_AdLayerFrameWithAdsLoaded);

// The interstitial policy of the game's ad module: triggers off as shipped, then a no-touch
// timer on that has not reached its threshold.
void BM_AdvertisingPolicyFrame(benchmark::State& state) {
    auto* nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    AdvertisingInterstitial interstitial(*nodes);
    const bool timerOn = state.range(0) != 0;
    interstitial.InitAutoShowADInfo(false, 0, timerOn, 1e9f, false, 0.f);
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            interstitial.OnUpdate(kFrame, kFrame);
            interstitial.PressButtonCount(interstitial.PressButtonCount() + 1);
        }
    }
    benchmark::DoNotOptimize(interstitial.CurrentNoTouchTime());
    Loomkit::LoomkitEntry::Shutdown();
}
BENCHMARK(BM_AdvertisingPolicyFrame)->Arg(0)->Arg(1);

// One rewarded ad watched in instant mode and the next one loaded.
void BM_RewardedAdShownAndReloaded(benchmark::State& state) {
    LoadedAds ads("latency=0,instant=1");
    int rewards = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            Kivrano::AdManager::Instance()->ShowRewardAD(
                "", [&rewards] { ++rewards; }, nullptr);
            for (int i = 0; i < 120 && !LoadedAds::Handler().IsRewardADReady(); ++i)
                LoadedAds::Frame();
            for (int i = 0; i < 8; ++i) LoadedAds::Frame();
        }
    }
    state.counters["rewards"] = rewards;
}
BENCHMARK(BM_RewardedAdShownAndReloaded);

}  // namespace

BENCHMARK_MAIN();

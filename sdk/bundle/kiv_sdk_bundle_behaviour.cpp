/*
 * Starts the SDK layer from a root object in the scene. Awake loads the settings, adds the helper
 * components and opens the consent flow; the consent answer, the tracking answer or the timeout in
 * Update then leads to InitSDK, which does its work once. s_Instance marks the one active
 * bootstrap, and an object that is not it skips the work of Update and OnDestroy.
 */
#include "sdk/bundle/kiv_sdk_bundle_behaviour.h"

#include <cmath>
#include <cstdio>

#include "engine/app/app_settings.h"
#include "engine/app/rating_prompt.h"
#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/bundle/kiv_co_delegator.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/kiv_sdk_time.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/bundle/sdk_bundle_settings.h"
#include "sdk/consent/consent_mgr.h"
#include "sdk/consent/tracking.h"
#include "sdk/rate/kiv_rating_prompt.h"

namespace Kivrano {
namespace {

constexpr const char* TAG = "KivSDKBundle";

float RoundToCents(float value) { return std::nearbyint(value * 100.f) / 100.f; }

}  // namespace

void KivSDKBundleBehaviour::ReadFields(engine::FieldReader& reader, KivSDKBundleBehaviour& bundle) {
    reader.Field("KivLogLevel", bundle.LogLevel,
                 {{"ERROR", KivLogLevel::ERROR},
                  {"WARNING", KivLogLevel::WARNING},
                  {"DEBUG", KivLogLevel::DEBUG}});
    reader.Field("waitCallBackTime", bundle.waitCallBackTime);
    reader.Field("updateInterval", bundle.updateInterval);
}

void KivSDKBundleBehaviour::Awake() {
    // Returning before s_Instance is set leaves a misplaced object inert.
    if (GetTransform()->Parent() != nullptr) {
        KivLog::LogE(TAG, "KivSDKBundle must be placed at the root level of the scene.");
        return;
    }
    if (!LoadSettings()) return;
    if (s_Instance != nullptr && s_Instance != this) {
        // The duplicate goes without touching s_Instance, so its OnDestroy does not undo the first
        // one's subscriptions.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    s_Instance = this;
    engine::GameObject* object = GetGameObject();
    // The object may already carry these components, so they are added only when absent.
    if (object->GetComponent<KivCoDelegator>() == nullptr) object->AddComponent<KivCoDelegator>();
    if (object->GetComponent<KivSDKTime>() == nullptr) object->AddComponent<KivSDKTime>();
    m_Overlay.Build(*object);
    engine::RatingPrompt::Install(std::make_unique<KivRatingPrompt>());

    KivLog::Log(TAG, "Initializing GDPR");
    // The flag and the subscription both precede Init. If consent is answered inside that call,
    // the answer is heard and InitSDK's clearing of the flag is not overwritten.
    isWaitCallBack = true;
    m_ConsentSubscription =
        ConsentMgr::Instance().ConsentCallBackEvent.Add([this] { OnConsentCallBack(); });
    ConsentMgr::Instance().Init();
    KivLog::Initialize(LogLevel);
    AnalyticsManager::InstantiateAnalytics();
}

bool KivSDKBundleBehaviour::LoadSettings() {
    // Asks HasSettings because SDKSettings would fill in defaults and hide a missing file.
    // Settings already in place are kept.
    if (!SDKBundle::HasSettings()) {
        // A malformed asset throws: the game does not start on half-read settings.
        std::unique_ptr<SDKBundleSettings> loaded = SDKBundleSettings::Load();
        if (!loaded) {
            KivLog::LogE(TAG, "Can't find KivSDKBundle Settings file.");
            return false;
        }
        SDKBundle::SetSettings(std::move(loaded));
    }
    Settings = &SDKBundle::SDKSettings();
    return true;
}

void KivSDKBundleBehaviour::OnConsentCallBack() {
    // The timeout starts over here, giving the tracking answer a full waitCallBackTime of its own;
    // the wait ends only in InitSDK or on timeout.
    curWaitCallBackTime = 0.f;
    // Zero means not yet subscribed, so a repeated consent callback adds no second listener.
    if (m_TrackingSubscription == 0)
        m_TrackingSubscription = Tracking::callBackEvent.Add([this] { InitSDK(); });
    // When tracking has to be asked for, the start is left to the tracking callback.
    if (Tracking::TryIsAdvertisingTracking()) {
        Tracking::TryRequestTracking();
    } else {
        InitSDK();
    }
}

void KivSDKBundleBehaviour::InitSDK() {
    // Tests whether a value is present, not what it is. A consent or tracking answer that comes
    // after the timeout ends here.
    if (isInitialized.has_value()) return;
    isInitialized = true;
    isWaitCallBack = false;
    AnalyticsManager::Initialize(Settings, ConsentMgr::Instance().CanRequestAds());
    KivLog::Log(TAG, "Initializing Analytics");
    if (IAdLayer* ads = SDKBundle::AdLayer()) {
        ads->Init();
    } else {
        KivLog::LogW(TAG, "No ad layer installed: ads stay off");
    }
    KivLog::Log(TAG, "Initializing Ads");
}

void KivSDKBundleBehaviour::Update() {
    if (s_Instance != this) return;
    const bool focused = engine::AppSettings::Focused();
    // Only a change from unfocused to focused counts as a resume; m_WasFocused begins as true, so
    // a focused start does not.
    if (focused && !m_WasFocused) AnalyticsManager::OnApplicationResume();
    m_WasFocused = focused;
    WaitForConsent();
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) fpsToggled = !fpsToggled;
    if (OverlayWanted()) CountFrames();
    // Dev mode keeps the overlay visible even when the frame rate is not wanted; the frame-rate
    // text then stays at its last value.
    m_Overlay.Show(OverlayWanted() || (Settings != nullptr && Settings->enableDevMode), fpsText);
}

void KivSDKBundleBehaviour::WaitForConsent() {
    if (!isWaitCallBack) return;
    curWaitCallBackTime += engine::Time::DeltaTime();
    if (curWaitCallBackTime < waitCallBackTime) return;
    isWaitCallBack = false;
    KivLog::LogW(TAG, "No consent answer in time: starting the SDKs");
    InitSDK();
}

bool KivSDKBundleBehaviour::OverlayWanted() const {
    const bool enabled = Settings != nullptr && Settings->enableFPS;
    // F3 inverts the setting: with enableFPS on, the first press hides the frame rate, and with it
    // off, shows it.
    return enabled != fpsToggled;
}

void KivSDKBundleBehaviour::CountFrames() {
    ++intervalFrameCount;
    // Unscaled time keeps the measure real while the time scale is 0.
    elapsedIntervalTime += engine::Time::UnscaledDeltaTime();
    if (elapsedIntervalTime < updateInterval) return;
    // Averages over the whole interval: 30 frames in 0.5 s give 60.00 FPS and 16.67 ms.
    fps = RoundToCents(static_cast<float>(intervalFrameCount) / elapsedIntervalTime);
    frameMS = RoundToCents(elapsedIntervalTime * 1000.f / static_cast<float>(intervalFrameCount));
    intervalFrameCount = 0;
    elapsedIntervalTime = 0.f;
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.2f (%.2f ms)", static_cast<double>(fps),
                  static_cast<double>(frameMS));
    fpsText = text;
}

void KivSDKBundleBehaviour::OnDestroy() {
    if (s_Instance != this) return;
    s_Instance = nullptr;
    // The callbacks capture this, so they must be removed before the object is gone. The consent
    // manager is asked for only if it still exists.
    if (ConsentMgr::HasInstance())
        ConsentMgr::Instance().ConsentCallBackEvent.Remove(m_ConsentSubscription);
    Tracking::callBackEvent.Remove(m_TrackingSubscription);
    engine::RatingPrompt::Install(nullptr);
}

}  // namespace Kivrano

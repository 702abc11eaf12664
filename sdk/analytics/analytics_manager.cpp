/*
 * Forwards game events to three services: the analytics SDK held in s_Sdk, the social events
 * manager and the attribution manager. InstantiateAnalytics sets s_Sdk and has to run before
 * analytics events can go out; until then design events are dropped with a warning and the other
 * analytics calls do nothing. Initialize starts the social and attribution services separately.
 * The custom event overloads all end in SendDesign, which flattens an event and its values into
 * one colon-separated name.
 */
#include "sdk/analytics/analytics_manager.h"

#include "engine/core/game_object.h"
#include "sdk/analytics/attribution_mgr.h"
#include "sdk/analytics/desktop_analytics_sdk.h"
#include "sdk/analytics/social_events_mgr.h"
#include "sdk/bundle/kiv_log.h"

namespace Kivrano {
namespace {

// Event names and their log lines are built in buffers kept between events: the events sent
// every minute of play allocate nothing once the buffers have grown.
std::string& NameBuffer() {
    // The buffer is thread_local, so two threads composing names do not overwrite each other. The
    // returned reference is to the same string on each call, so a caller must finish with one name
    // before it builds the next.
    thread_local std::string name;
    return name;
}

std::string& LogBuffer() {
    // Kept apart from NameBuffer because SendDesign still reads the event name, which may live in
    // that buffer, while it composes the log line here.
    thread_local std::string message;
    return message;
}

}  // namespace

void AnalyticsManager::InstantiateAnalytics() {
    engine::GameObject* object = engine::GameObject::Find(DesktopAnalyticsSdk::ObjectName);
    // The component is looked up on the object found by name, so a repeated call takes up the
    // existing SDK instead of making a second one. A missing object and an object without the
    // component both lead to the creating branch.
    DesktopAnalyticsSdk* sdk =
        object != nullptr ? object->GetComponent<DesktopAnalyticsSdk>() : nullptr;
    if (sdk == nullptr) {
        object = engine::GameObject::Create(DesktopAnalyticsSdk::ObjectName);
        sdk = object->AddComponent<DesktopAnalyticsSdk>();
        object->SetActive(true);
    } else {
        object->Name(DesktopAnalyticsSdk::ObjectName);
    }
    s_Sdk = sdk;
    // Runs for a found component too; DesktopAnalyticsSdk::Initialize returns early when it has
    // already run.
    s_Sdk->Initialize();
    KivLog::Log("KivSDKBundle", "Initializing Analytics SDK");
}

void AnalyticsManager::Initialize(const SDKBundleSettings* settings, bool consent) {
    // Only the pointer is kept, so the settings must outlive their use through Settings().
    s_Settings = settings;
    s_Consent = consent;
    SocialEventsMgr::Instance().Init();
    KivLog::Log(TAG, "Initializing Social Events");
    AttributionMgr::Instance().Init();
    KivLog::Log(TAG, "Initializing Attribution");
}

void AnalyticsManager::OnApplicationResume() {
    // HasInstance is asked first, so Instance() is reached only when the manager already exists.
    if (SocialEventsMgr::HasInstance() && SocialEventsMgr::Instance().isInit)
        SocialEventsMgr::Instance().Init();
}

void AnalyticsManager::SendDesign(const std::string& eventName) {
    // Events are not queued: one sent before the SDK is set is lost, and the warning is its only
    // trace.
    if (s_Sdk == nullptr) {
        KivLog::LogW(TAG, "Analytics SDK not started, event dropped: " + eventName);
        return;
    }
    s_Sdk->NewDesignEvent(eventName);
    std::string& message = LogBuffer();
    // assign replaces the previous text but normally keeps the capacity, which is what makes the
    // buffer worth keeping.
    message.assign("Event sent: ").append(eventName);
    KivLog::Log(TAG, message);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName,
                                        const std::vector<std::string>& values) {
    std::string& name = NameBuffer();
    name.assign(eventName);
    for (const std::string& value : values) {
        // Empty values are skipped with their colon, so the later parts move up: "Game_Started"
        // with "3", "" and "5" becomes "Game_Started:3:5".
        if (!value.empty()) name.append(":").append(value);
    }
    SendDesign(name);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName) { SendDesign(eventName); }

void AnalyticsManager::TrackCustomEvent(const std::string& eventName,
                                        const EventParams& eventProperties) {
    if (eventProperties.empty()) {
        SendDesign(eventName);
        return;
    }
    // Each property becomes an event of its own: "Shop" with coins 5 and vip true sends
    // "Shop:coins:5" and then "Shop:vip:True". An empty text value still leaves its colon, unlike
    // in the overload that takes plain values.
    for (const auto& [key, value] : eventProperties)
        SendDesign(eventName + ":" + key + ":" + EventSink::Text(value));
}

void AnalyticsManager::TrackGameStarted(const std::string& level, const std::string& progression02,
                                        const std::string& progression03,
                                        const EventParams& customFields, bool mergeFields) {
    // A start is reported twice, as a progression event and as a design event. Without an SDK the
    // first is skipped silently and SendDesign logs the drop, so one call gives one warning.
    if (s_Sdk != nullptr)
        s_Sdk->NewProgressionEvent(ProgressionStatus::Start, level, progression02, progression03,
                                   customFields, mergeFields);
    TrackCustomEvent("Game_Started", std::vector<std::string>{level, progression02, progression03});
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, const std::string& level,
                                         const std::string& progression02,
                                         const std::string& progression03,
                                         const EventParams& customFields, bool mergeFields) {
    if (s_Sdk != nullptr)
        s_Sdk->NewProgressionEvent(
            levelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, level,
            progression02, progression03, customFields, mergeFields);
    // Mirrors the progression status in the name: level "7" with progression02 "120" gives
    // "Game_Success:7:120" or "Game_Failed:7:120".
    TrackCustomEvent(levelComplete ? "Game_Success" : "Game_Failed",
                     std::vector<std::string>{level, progression02, progression03});
}

void AnalyticsManager::TrackAdEvent(AnalyticsAdAction action, AnalyticsAdType adType,
                                    const std::string& networkName, const std::string& placement) {
    if (s_Sdk != nullptr) s_Sdk->NewAdEvent(action, adType, networkName, placement);
}

void AnalyticsManager::TrackAdImpression(const std::string& adUnitId,
                                         const std::string& networkName,
                                         const std::string& adapterClassName,
                                         std::int64_t valueMicros,
                                         const std::string& currencyCode) {
    if (s_Sdk != nullptr)
        s_Sdk->NewAdImpression(adUnitId, networkName, adapterClassName, valueMicros, currencyCode);
}

void AnalyticsManager::TrackSocialEvent(const std::string& eventName,
                                        const EventParams& eventProperties) {
    if (eventProperties.empty()) {
        SocialEventsMgr::Instance().Log_Event(eventName);
    } else {
        SocialEventsMgr::Instance().Log_Event(eventName, eventProperties);
    }
}

void AnalyticsManager::TrackSocialEvent(const std::string& eventName, const std::string& param,
                                        const std::string& value) {
    // A parameter needs both its name and its value; if either is empty the event is still sent,
    // but bare.
    if (!param.empty() && !value.empty()) {
        SocialEventsMgr::Instance().Log_Event(eventName, {{param, value}});
    } else {
        SocialEventsMgr::Instance().Log_Event(eventName);
    }
}

void AnalyticsManager::TrackSocialPurchaseEvent(float amount, const std::string& currency,
                                                const EventParams& eventParam) {
    SocialEventsMgr& social = SocialEventsMgr::Instance();
    // A purchase goes straight to the social SDK, so readiness is checked here; before the SDK is
    // initialized the purchase is dropped, not held back.
    if (social.IsSdkInitialized()) social.Sdk().LogPurchase(amount, currency, eventParam);
}

void AnalyticsManager::TrackAttributionEvent(const std::string& eventName) {
    AttributionMgr::Instance().LogEvent(eventName);
}

void AnalyticsManager::TrackAttributionEvent(const std::string& eventName,
                                             const EventParams& eventProperties) {
    AttributionMgr::Instance().LogEvent(eventName, eventProperties);
}

}  // namespace Kivrano

/*
 * Declares a purely static facade, so game code can report events without holding an object or
 * knowing which SDK is behind it. Analytics calls go through the IAnalyticsSdk pointer in s_Sdk,
 * while social and attribution calls go to their own managers and do not depend on that pointer.
 * InstantiateAnalytics and Initialize are separate steps, because the analytics SDK can start
 * before consent is known.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/event_sink.h"
#include "sdk/analytics/i_analytics_sdk.h"

namespace Kivrano {

// A forward declaration is enough, since the settings are only held and passed on by pointer here.
class SDKBundleSettings;

// The one place that talks to the analytics SDK and starts the social and attribution
// services.
class AnalyticsManager {
public:
    static constexpr const char* TAG = "KivranoAnalytics";

    // The analytics SDK's scene object, made or renamed, then the SDK started.
    static void InstantiateAnalytics();
    // Once consent is settled.
    static void Initialize(const SDKBundleSettings* settings, bool consent);
    static void OnApplicationResume();
    static const SDKBundleSettings* Settings() { return s_Settings; }
    // Whether ads could be requested when the services started.
    static bool Consent() { return s_Consent; }

    // An empty {} fits both this overload and the EventParams one, so callers have to name the
    // type they mean.
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::vector<std::string>& values);
    static void TrackCustomEvent(const std::string& eventName);
    // Sends one event per property, or the bare name when there are none.
    static void TrackCustomEvent(const std::string& eventName, const EventParams& eventProperties);
    static void TrackGameStarted(const std::string& level, const std::string& progression02,
                                 const std::string& progression03, const EventParams& customFields,
                                 bool mergeFields);
    static void TrackGameFinished(bool levelComplete, const std::string& level,
                                  const std::string& progression02,
                                  const std::string& progression03, const EventParams& customFields,
                                  bool mergeFields);
    // Skipped without a log line when no SDK is set.
    static void TrackAdEvent(AnalyticsAdAction action, AnalyticsAdType adType,
                             const std::string& networkName, const std::string& placement);
    static void TrackAdImpression(const std::string& adUnitId, const std::string& networkName,
                                  const std::string& adapterClassName, std::int64_t valueMicros,
                                  const std::string& currencyCode);
    static void TrackSocialEvent(const std::string& eventName, const EventParams& eventProperties);
    // Shorthand for an event with a single text parameter.
    static void TrackSocialEvent(const std::string& eventName, const std::string& param,
                                 const std::string& value);
    static void TrackSocialPurchaseEvent(float amount, const std::string& currency,
                                         const EventParams& eventParam);
    static void TrackAttributionEvent(const std::string& eventName);
    static void TrackAttributionEvent(const std::string& eventName,
                                      const EventParams& eventProperties);

    // The analytics SDK in use; nullptr before InstantiateAnalytics. Tests may set their own.
    static IAnalyticsSdk* Sdk() { return s_Sdk; }
    // Replaces the pointer without starting the new SDK or touching the old one; nullptr turns
    // analytics events off again.
    static void UseSdk(IAnalyticsSdk* sdk) { s_Sdk = sdk; }

private:
    // The shared last step of the custom events, and the place where a missing SDK is logged.
    static void SendDesign(const std::string& eventName);

    static inline const SDKBundleSettings* s_Settings = nullptr;
    // Not owned: this class never deletes it, so whoever supplied the SDK must keep it alive while
    // events are sent.
    static inline IAnalyticsSdk* s_Sdk = nullptr;
    static inline bool s_Consent = false;
};

}  // namespace Kivrano

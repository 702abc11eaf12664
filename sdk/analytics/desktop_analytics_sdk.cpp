/*
 * Writes analytics calls as lines in the event sink instead of sending them over a network. Each
 * method builds a parameter list whose "kind" tells the lines apart: "sdk", "design",
 * "progression", "ad" or "impression". Apart from the initialized flag no state changes between
 * calls, and events are written whether or not Initialize has run.
 */
#include "sdk/analytics/desktop_analytics_sdk.h"

namespace Kivrano {
namespace {

// These names end up in the written lines, so changing one changes what readers of the file must
// look for.
const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets
    // compilers warn when a new enumerator is not handled.
    return "start";
}

const char* AdTypeName(AnalyticsAdType type) {
    switch (type) {
        case AnalyticsAdType::Interstitial:
            return "interstitial";
        case AnalyticsAdType::RewardedVideo:
            return "rewarded_video";
        case AnalyticsAdType::Banner:
            return "banner";
    }
    return "interstitial";
}

}  // namespace

void DesktopAnalyticsSdk::Initialize() {
    // Makes repeated starts harmless, so the "initialize" line is written once per component.
    if (m_Initialized) return;
    m_Initialized = true;
    EventSink::Write(EventSink::Analytics, "initialize", {{"kind", std::string("sdk")}});
}

void DesktopAnalyticsSdk::NewDesignEvent(const std::string& eventName) {
    // The whole content of a design event is in its name, which becomes the event field of the
    // line.
    EventSink::Write(EventSink::Analytics, eventName, m_DesignParams);
}

void DesktopAnalyticsSdk::NewProgressionEvent(ProgressionStatus status,
                                              const std::string& progression01,
                                              const std::string& progression02,
                                              const std::string& progression03,
                                              const EventParams& customFields, bool mergeFields) {
    // std::string is written out because a bare literal can also convert to bool, another
    // alternative of EventValue.
    EventParams params{
        {"kind", std::string("progression")}, {"status", std::string(StatusName(status))},
        {"progression01", progression01},     {"progression02", progression02},
        {"progression03", progression03},     {"mergeFields", mergeFields}};
    // The prefix keeps custom fields from clashing with the keys above: a field "status" is
    // written as "custom.status". They follow in the caller's order, and mergeFields is only
    // recorded, with no effect on them.
    for (const auto& field : customFields)
        params.emplace_back("custom." + field.first, field.second);
    EventSink::Write(EventSink::Analytics, "progression", params);
}

void DesktopAnalyticsSdk::NewAdEvent(AnalyticsAdAction, AnalyticsAdType adType,
                                     const std::string& networkName, const std::string& placement) {
    EventSink::Write(EventSink::Analytics, "ad",
                     {{"kind", std::string("ad")},
                      {"action", std::string("show")},
                      {"adType", std::string(AdTypeName(adType))},
                      {"network", networkName},
                      {"placement", placement}});
}

void DesktopAnalyticsSdk::NewAdImpression(const std::string& adUnitId,
                                          const std::string& networkName,
                                          const std::string& adapterClassName,
                                          std::int64_t valueMicros,
                                          const std::string& currencyCode) {
    // The value stays in whole micros, so nothing is rounded: 1250000 is written as 1250000, where
    // the attribution record for the same amount holds 1.25.
    EventSink::Write(EventSink::Analytics, "ad_impression",
                     {{"kind", std::string("impression")},
                      {"adUnitId", adUnitId},
                      {"network", networkName},
                      {"adapter", adapterClassName},
                      {"valueMicros", valueMicros},
                      {"currency", currencyCode}});
}

}  // namespace Kivrano

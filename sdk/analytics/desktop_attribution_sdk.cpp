/*
 * Writes attribution events and ad revenue to the event sink. SetGlobalProperty and Configure only
 * store values; Initialize writes them out as one line, so both must come before it to be
 * included. Events and revenue records do not repeat them.
 */
#include "sdk/analytics/desktop_attribution_sdk.h"

#include "sdk/bundle/kiv_log.h"

namespace Kivrano {

void DesktopAttributionSdk::SetGlobalProperty(const std::string& key, const std::string& value) {
    for (auto& property : m_GlobalProperties) {
        // Keys stay unique: setting one again replaces its value and keeps its place in the order.
        if (property.first == key) {
            property.second = value;
            return;
        }
    }
    m_GlobalProperties.emplace_back(key, value);
}

void DesktopAttributionSdk::Configure(const std::string& apiKey, const std::string& secretKey,
                                      const std::string& socialAppId, double priceMultiplier) {
    // Masking happens before storing, so the plain keys are not kept in this object. A second call
    // replaces the whole configuration.
    m_Configuration = {{"apiKey", KivLog::Masked(apiKey)},
                       {"secretKey", KivLog::Masked(secretKey)},
                       {"socialAppId", KivLog::Masked(socialAppId)},
                       {"priceMultiplier", priceMultiplier}};
}

void DesktopAttributionSdk::Initialize() {
    // Works on a copy, so calling Initialize again does not pile up the global entries in
    // m_Configuration.
    EventParams params = m_Configuration;
    for (const auto& property : m_GlobalProperties)
        params.emplace_back("global." + property.first, property.second);
    EventSink::Write(EventSink::Attribution, "initialize", params);
}

void DesktopAttributionSdk::TrackEvent(const std::string& eventName,
                                       const EventParams& properties) {
    EventSink::Write(EventSink::Attribution, eventName, properties);
}

void DesktopAttributionSdk::TrackAdRevenue(const std::string& platform, const std::string& currency,
                                           double revenue, const std::string& networkName) {
    // Revenue is written as passed in, in currency units; the configured price multiplier is not
    // applied here.
    EventSink::Write(EventSink::Attribution, "ad_revenue",
                     {{"platform", platform},
                      {"currency", currency},
                      {"revenue", revenue},
                      {"networkName", networkName}});
}

}  // namespace Kivrano

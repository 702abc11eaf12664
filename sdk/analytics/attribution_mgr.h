#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/event_sink.h"
#include "sdk/analytics/i_attribution_sdk.h"
#include "sdk/bundle/ad_layer.h"
#include "sdk/bundle/singleton.h"

namespace Kivrano {

// The attribution SDK: custom events, and every paid ad impression as a revenue record.
class AttributionMgr final : public Singleton<AttributionMgr> {
public:
    static constexpr const char* TAG = "Attribution";
    static constexpr double PRICE_MUL = 0.8;

    AttributionMgr();
    explicit AttributionMgr(std::unique_ptr<IAttributionSdk> sdk);

    void Init();
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const EventParams& properties);
    // A paid impression of any format; without the serving adapter nothing is recorded.
    void OnPaid(const PaidAdImpression& impression);

private:
    std::unique_ptr<IAttributionSdk> m_Sdk;
    bool m_Subscribed = false;
};

}  // namespace Kivrano

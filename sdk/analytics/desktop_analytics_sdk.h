#pragma once

#include "engine/core/behaviour.h"
#include "sdk/analytics/i_analytics_sdk.h"

namespace Kivrano {

// The desktop analytics SDK: a scene object whose events go to the event sink as service
// "analytics", with params.kind "design", "progression" or "ad".
class DesktopAnalyticsSdk final : public engine::Behaviour, public IAnalyticsSdk {
public:
    static constexpr const char* ObjectName = "DesktopAnalytics";

    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void NewDesignEvent(const std::string& eventName) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03,
                             const EventParams& customFields, bool mergeFields) override;
    void NewAdEvent(AnalyticsAdAction action, AnalyticsAdType adType,
                    const std::string& networkName, const std::string& placement) override;
    void NewAdImpression(const std::string& adUnitId, const std::string& networkName,
                         const std::string& adapterClassName, std::int64_t valueMicros,
                         const std::string& currencyCode) override;

private:
    bool m_Initialized = false;
    // Every design event carries the same params: made once, not per event.
    const EventParams m_DesignParams{{"kind", std::string("design")}};
};

}  // namespace Kivrano

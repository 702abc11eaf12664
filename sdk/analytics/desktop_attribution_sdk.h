#pragma once

#include "sdk/analytics/i_attribution_sdk.h"

namespace Kivrano {

// The desktop attribution SDK: events and revenue records go to the event sink as service
// "attribution". Keys appear there only masked.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    void SetGlobalProperty(const std::string& key, const std::string& value) override;
    void Configure(const std::string& apiKey, const std::string& secretKey,
                   const std::string& socialAppId, double priceMultiplier) override;
    void Initialize() override;
    void TrackEvent(const std::string& eventName, const EventParams& properties) override;
    void TrackAdRevenue(const std::string& platform, const std::string& currency, double revenue,
                        const std::string& networkName) override;

private:
    EventParams m_GlobalProperties;
    EventParams m_Configuration;
};

}  // namespace Kivrano

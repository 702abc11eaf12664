#pragma once

#include <string>

#include "sdk/analytics/event_sink.h"

namespace Kivrano {

// The attribution SDK as the SDK layer uses it: configuration, custom events and ad revenue.
// Events sent before Initialize are taken as they come.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetGlobalProperty(const std::string& key, const std::string& value) = 0;
    virtual void Configure(const std::string& apiKey, const std::string& secretKey,
                           const std::string& socialAppId, double priceMultiplier) = 0;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const EventParams& properties) = 0;
    virtual void TrackAdRevenue(const std::string& platform, const std::string& currency,
                                double revenue, const std::string& networkName) = 0;
};

}  // namespace Kivrano

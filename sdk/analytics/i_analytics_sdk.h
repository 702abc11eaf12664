#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/event_sink.h"

namespace Kivrano {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class AnalyticsAdAction { Show };
enum class AnalyticsAdType { Interstitial, RewardedVideo, Banner };

// The analytics SDK as the SDK layer uses it.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02,
                                     const std::string& progression03,
                                     const EventParams& customFields, bool mergeFields) = 0;
    virtual void NewAdEvent(AnalyticsAdAction action, AnalyticsAdType adType,
                            const std::string& networkName, const std::string& placement) = 0;
    // One paid impression of an ad of the given unit, as its impression listener hears it.
    virtual void NewAdImpression(const std::string& adUnitId, const std::string& networkName,
                                 const std::string& adapterClassName, std::int64_t valueMicros,
                                 const std::string& currencyCode) = 0;
};

}  // namespace Kivrano

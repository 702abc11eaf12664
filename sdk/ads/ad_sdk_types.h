#pragma once

#include <cstdint>
#include <string>

namespace Kivrano {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

// What one paid impression earned: micro-units of the currency, as the ad SDK reports it.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    std::int64_t Value = 0;
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// Which mediation adapter served an ad.
struct ResponseInfo {
    std::string MediationAdapterClassName;
    std::string ResponseId;
};

}  // namespace Kivrano

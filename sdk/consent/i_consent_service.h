#pragma once

#include <functional>

#include "sdk/consent/consent_status.h"

namespace Kivrano {

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// The consent SDK. It keeps the status between runs; its answers arrive later on the main
// thread (null error = success).
class IConsentService {
public:
    using Answer = std::function<void(const ConsentFormError* error)>;

    virtual ~IConsentService() = default;

    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual ConsentChoice GetChoice() const = 0;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                          Answer onUpdated) = 0;
    // Shows the consent form when the status is Required; answers once it is dismissed.
    virtual void LoadAndShowConsentFormIfRequired(Answer onDismissed) = 0;
};

}  // namespace Kivrano

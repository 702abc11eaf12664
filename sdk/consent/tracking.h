#pragma once

#include "framework/core/base/callback_list.h"

namespace Kivrano {

// Advertising-tracking authorization. The desktop build, like the Android one, has no such
// prompt: nothing is asked and the callback is never raised.
class Tracking {
public:
    static inline Loomkit::CallbackList<> callBackEvent;

    static bool TryIsAdvertisingTracking() { return false; }
    static bool isTrackingAllow() { return false; }
    static void TryRequestTracking() {}
    static void RequestAuthorizationAppTrackingTransparency() {}
    static void ATTCallback() {}
};

}  // namespace Kivrano

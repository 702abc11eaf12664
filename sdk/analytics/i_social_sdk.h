#pragma once

#include <functional>
#include <string>

#include "sdk/analytics/event_sink.h"

namespace Kivrano {

// The social SDK's app events as the SDK layer uses them. Init answers later, on the main
// thread, through onInitComplete; onHideGame(shown) reports the SDK covering the game.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& eventName, const EventParams& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const EventParams& parameters) = 0;
};

}  // namespace Kivrano

#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "sdk/analytics/i_social_sdk.h"

namespace Kivrano {

// The desktop social SDK: answers its initialization on the next frame, then writes app
// events to the event sink as service "social".
class DesktopSocialSdk final : public ISocialSdk {
public:
    ~DesktopSocialSdk() override;

    bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { m_AutoLogAppEvents = enabled; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& eventName, const EventParams& parameters) override;
    void LogPurchase(float amount, const std::string& currency,
                     const EventParams& parameters) override;

private:
    engine::Routine AnswerInit(std::function<void()> onInitComplete);

    engine::RoutineHandle m_Answer;
    bool m_Initialized = false;
    bool m_Initializing = false;
    bool m_AutoLogAppEvents = true;
};

}  // namespace Kivrano

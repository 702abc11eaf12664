/*
 * Imitates a social SDK that starts asynchronously: Init launches a routine that reports readiness
 * a frame later, and app events go to the event sink. The writing methods do not check readiness
 * themselves, so callers do.
 */
#include "sdk/analytics/desktop_social_sdk.h"

#include <utility>

#include "sdk/bundle/kiv_co_delegator.h"

namespace Kivrano {

DesktopSocialSdk::~DesktopSocialSdk() {
    // The routine uses this object when it resumes, so it must be stopped first. The delegator may
    // already be gone at exit.
    if (m_Answer.IsRunning() && KivCoDelegator::HasInstance())
        KivCoDelegator::Instance()->StopRoutine(m_Answer);
}

void DesktopSocialSdk::Init(std::function<void()> onInitComplete,
                            std::function<void(bool)> /*onHideGame*/) {
    // A call during a pending start is ignored, and its callback is dropped.
    if (m_Initializing) return;
    m_Initializing = true;
    m_Answer = KivCoDelegator::Instance()->RunRoutine(AnswerInit(std::move(onInitComplete)));
}

engine::Routine DesktopSocialSdk::AnswerInit(std::function<void()> onInitComplete) {
    co_yield nullptr;
    // Both flags are settled before the callback, so it already sees IsInitialized() as true.
    m_Initialized = true;
    m_Initializing = false;
    if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::ActivateApp() {
    EventSink::Write(EventSink::Social, "activate_app", {{"autoLogAppEvents", m_AutoLogAppEvents}});
}

void DesktopSocialSdk::LogAppEvent(const std::string& eventName, const EventParams& parameters) {
    EventSink::Write(EventSink::Social, eventName, parameters);
}

void DesktopSocialSdk::LogPurchase(float amount, const std::string& currency,
                                   const EventParams& parameters) {
    EventParams params{{"amount", static_cast<double>(amount)}, {"currency", currency}};
    // Caller parameters come after amount and currency; equal keys are not merged.
    params.insert(params.end(), parameters.begin(), parameters.end());
    EventSink::Write(EventSink::Social, "purchase", params);
}

}  // namespace Kivrano

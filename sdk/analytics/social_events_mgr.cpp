/*
 * Sends app events to the social SDK, or queues them while it is not initialized. Init starts the
 * SDK, whose answer arrives in OnInitComplete; on success that activates the app and then flushes
 * both queues. After a failed start the queues stay as they are and go on growing with each new
 * event.
 */
#include "sdk/analytics/social_events_mgr.h"

#include "engine/time/time.h"
#include "sdk/analytics/desktop_social_sdk.h"
#include "sdk/bundle/kiv_log.h"

namespace Kivrano {

SocialEventsMgr::SocialEventsMgr() : SocialEventsMgr(std::make_unique<DesktopSocialSdk>()) {}

SocialEventsMgr::SocialEventsMgr(std::unique_ptr<ISocialSdk> sdk) : m_Sdk(std::move(sdk)) {}

void SocialEventsMgr::Init() {
    if (m_Sdk->IsInitialized()) {
        Activate();
        return;
    }
    // A time scale of 0 freezes the game while the SDK covers it, and 1 lets it run again.
    m_Sdk->Init([this] { OnInitComplete(); },
                [](bool isGameShown) { engine::Time::TimeScale(isGameShown ? 1.f : 0.f); });
}

void SocialEventsMgr::OnInitComplete() {
    // Set on failure too: it records that the SDK has answered, not that it works.
    isInit = true;
    if (!m_Sdk->IsInitialized()) {
        KivLog::LogE(TAG, "Failed to Initialize the Social SDK");
        return;
    }
    Activate();
    TrackStoredEvent();
    KivLog::Log(TAG, "Social SDK Initialized");
}

void SocialEventsMgr::Activate() {
    m_Sdk->SetAutoLogAppEventsEnabled(false);
    m_Sdk->ActivateApp();
}

void SocialEventsMgr::Log_Event(const std::string& eventName) {
    if (m_Sdk->IsInitialized()) {
        m_Sdk->LogAppEvent(eventName, {});
    } else {
        storedEvent.push_back(eventName);
    }
}

void SocialEventsMgr::Log_Event(const std::string& eventName, const EventParams& parameters) {
    if (m_Sdk->IsInitialized()) {
        m_Sdk->LogAppEvent(eventName, parameters);
    } else {
        storedComplexEvent.emplace_back(eventName, parameters);
    }
}

void SocialEventsMgr::TrackStoredEvent() {
    // Taken out first: an event sent while these go out is not sent twice.
    const std::vector<std::string> plain = std::move(storedEvent);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    storedEvent.clear();
    for (const std::string& eventName : plain) m_Sdk->LogAppEvent(eventName, {});
    const auto complex = std::move(storedComplexEvent);
    storedComplexEvent.clear();
    for (const auto& [eventName, parameters] : complex) m_Sdk->LogAppEvent(eventName, parameters);
}

}  // namespace Kivrano

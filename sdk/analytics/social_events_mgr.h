#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/event_sink.h"
#include "sdk/analytics/i_social_sdk.h"
#include "sdk/bundle/singleton.h"

namespace Kivrano {

// The social SDK's app events. Events sent before the SDK is ready are kept and sent, once
// and in order, when it reports ready: first those without parameters, then the others.
class SocialEventsMgr final : public Singleton<SocialEventsMgr> {
public:
    static constexpr const char* TAG = "SocialEvents";

    SocialEventsMgr();
    explicit SocialEventsMgr(std::unique_ptr<ISocialSdk> sdk);

    void Init();
    void Log_Event(const std::string& eventName);
    void Log_Event(const std::string& eventName, const EventParams& parameters);
    void TrackEvent(const std::string& eventName) { Log_Event(eventName); }
    void TrackEvent(const std::string& eventName, const EventParams& parameters) {
        Log_Event(eventName, parameters);
    }
    void TrackStoredEvent();

    bool IsSdkInitialized() const { return m_Sdk->IsInitialized(); }
    ISocialSdk& Sdk() { return *m_Sdk; }

    bool isInit = false;
    std::vector<std::string> storedEvent;
    std::vector<std::pair<std::string, EventParams>> storedComplexEvent;

private:
    void OnInitComplete();
    void Activate();

    std::unique_ptr<ISocialSdk> m_Sdk;
};

}  // namespace Kivrano

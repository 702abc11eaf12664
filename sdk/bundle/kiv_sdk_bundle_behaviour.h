#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/bundle/fps_overlay.h"
#include "sdk/bundle/kiv_log_level.h"

namespace engine {
class FieldReader;
}

namespace Kivrano {

class SDKBundleSettings;

// The SDK layer's bootstrap, at the root of the start scene: loads the settings, runs the
// consent flow and, once consent is settled (or after waitCallBackTime without an answer),
// starts analytics and ads, once. Counts play time and draws the frame-rate overlay while
// enableFPS or enableDevMode is on, or after F3.
class KivSDKBundleBehaviour final : public engine::Behaviour {
public:
    static KivSDKBundleBehaviour* Instance() { return s_Instance; }
    static void ReadFields(engine::FieldReader& reader, KivSDKBundleBehaviour& bundle);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsSDKStarted() const { return isInitialized.has_value(); }
    bool IsWaitingForConsent() const { return isWaitCallBack; }
    const FpsOverlay& Overlay() const { return m_Overlay; }

    const SDKBundleSettings* Settings = nullptr;
    KivLogLevel LogLevel = KivLogLevel::DEBUG;
    std::optional<bool> isInitialized;
    bool isWaitCallBack = false;
    float curWaitCallBackTime = 0.f;
    float waitCallBackTime = 60.f;
    float fps = 0.f;
    float frameMS = 0.f;
    std::string fpsText;
    float elapsedIntervalTime = 0.f;
    int intervalFrameCount = 0;
    float updateInterval = 0.5f;
    // F3 shows or hides the frame rate whatever the settings say.
    bool fpsToggled = false;

private:
    bool LoadSettings();
    void OnConsentCallBack();
    void InitSDK();
    void WaitForConsent();
    void CountFrames();
    bool OverlayWanted() const;

    static inline KivSDKBundleBehaviour* s_Instance = nullptr;
    int m_ConsentSubscription = 0;
    int m_TrackingSubscription = 0;
    bool m_WasFocused = true;  // a return from the background re-announces the app
    FpsOverlay m_Overlay;
};

}  // namespace Kivrano

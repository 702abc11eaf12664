#pragma once

#include <string>

#include "framework/runtime/components/loomkit_component.h"

namespace engine {
class FieldReader;
}

namespace LoomkitRuntime {

class BindableFloatSave;

// Drives the framework: on creation it installs the default log writer (unless one is
// set), makes number text locale-independent ("." as decimal point), applies the frame
// rate (capped at the screen's refresh rate), background running, screen sleep and the
// game speed to the engine and listens for the low-memory notice; every frame it adds the scaled
// frame time to the saved play time and steps every module; when destroyed it shuts the modules
// down in order and clears the reference pool.
class BaseComponent final : public LoomkitComponent {
public:
    static constexpr const char* kGamePlayTimeKey = "gamePlayTime";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int FrameRate() const { return m_FrameRate; }
    void FrameRate(int frameRate);
    float GameSpeed() const { return m_GameSpeed; }
    // Negative speeds count as 0; the value becomes the engine's time scale.
    void GameSpeed(float gameSpeed);
    bool IsGamePaused() const { return m_GameSpeed <= 0.f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.f; }
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed() { GameSpeed(1.f); }
    bool RunInBackground() const { return m_RunInBackground; }
    void RunInBackground(bool value);
    bool NeverSleep() const { return m_NeverSleep; }
    void NeverSleep(bool value);
    const std::string& EditorLanguage() const { return m_EditorLanguage; }
    // Saved seconds of scaled play time; 0 before the first frame.
    float GamePlayTime() const;

    // The platform's low-memory notice.
    void OnLowMemory();

    static void ReadFields(engine::FieldReader& reader, BaseComponent& component);

private:
    int m_FrameRate = 30;
    float m_GameSpeed = 1.f;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    std::string m_EditorLanguage;
    float m_GameSpeedBeforePause = 1.f;
    BindableFloatSave* gamePlayTime = nullptr;
    int m_LowMemoryToken = 0;
};

}  // namespace LoomkitRuntime

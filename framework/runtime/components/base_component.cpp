/*
 * Ties the framework's lifetime to one component. Awake sends the stored settings to the engine
 * through the same setters that are used at run time, Start creates the saved play time, Update
 * advances it and then steps the modules, and OnDestroy takes everything down. The setters keep
 * the member and the engine in step, so code here should not assign those members alone.
 */
#include "framework/runtime/components/base_component.h"

#include <algorithm>
#include <locale>
#include <memory>

#include "engine/app/app_settings.h"
#include "engine/assets/field_reader.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/default_log_helper.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/components/object_pool_component.h"
#include "framework/runtime/saved/bindable_float_save.h"

namespace LoomkitRuntime {

void BaseComponent::Awake() {
    LoomkitComponent::Awake();
    // Done before the first log line below; a helper that was set earlier is kept.
    if (Loomkit::LoomkitLog::GetLogHelper() == nullptr) {
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<DefaultLogHelper>());
    }
    Log::Info(std::string("Engine version: ") + engine::AppSettings::EngineVersion());
    // Number text in "." form whatever the environment asks for (also sets the C locale).
    std::locale::global(std::locale::classic());
    FrameRate(m_FrameRate);
    GameSpeed(m_GameSpeed);
    RunInBackground(m_RunInBackground);
    NeverSleep(m_NeverSleep);
    // Token 0 means not registered, so a repeated Awake adds no second listener.
    if (m_LowMemoryToken == 0) {
        m_LowMemoryToken = engine::AppSettings::AddLowMemoryListener([this] { OnLowMemory(); });
    }
}

void BaseComponent::Start() {
    if (gamePlayTime == nullptr) {
        gamePlayTime = BindableFloatSave::Create(kGamePlayTimeKey, 0.f);
    }
}

void BaseComponent::Update() {
    const float elapseSeconds = engine::Time::DeltaTime();
    // Scaled time is added, so at speed 2 a real frame of 0.02 s counts as 0.04 s, and a paused
    // game adds nothing.
    if (gamePlayTime != nullptr) { gamePlayTime->Value(gamePlayTime->Value() + elapseSeconds); }
    Loomkit::LoomkitEntry::Update(elapseSeconds, engine::Time::UnscaledDeltaTime());
}

void BaseComponent::OnDestroy() {
    // The listener captures this object, so it has to be gone before the object is.
    if (m_LowMemoryToken != 0) {
        engine::AppSettings::RemoveLowMemoryListener(m_LowMemoryToken);
        m_LowMemoryToken = 0;
    }
    LoomkitComponent::OnDestroy();
    if (gamePlayTime != nullptr) {
        Loomkit::ReferencePool::Release(gamePlayTime);
        gamePlayTime = nullptr;
    }
    // Modules shut down before the pool is cleared, so references they hand back on the way out
    // are cleared too.
    Loomkit::LoomkitEntry::Shutdown();
    Loomkit::ReferencePool::ClearAll();
}

void BaseComponent::FrameRate(int frameRate) {
    // The member keeps the requested rate and only the engine gets the capped one: asking for 120
    // on a 60 Hz screen reads back as 120 and runs at 60.
    m_FrameRate = frameRate;
    engine::AppSettings::TargetFrameRate(
        std::min(m_FrameRate, engine::AppSettings::ScreenRefreshRate()));
}

void BaseComponent::RunInBackground(bool value) {
    m_RunInBackground = value;
    engine::AppSettings::RunInBackground(value);
}

void BaseComponent::NeverSleep(bool value) {
    m_NeverSleep = value;
    engine::AppSettings::SleepTimeout(value ? engine::AppSettings::kNeverSleep
                                            : engine::AppSettings::kSystemSleep);
}

void BaseComponent::GameSpeed(float gameSpeed) {
    m_GameSpeed = gameSpeed < 0.f ? 0.f : gameSpeed;
    engine::Time::TimeScale(m_GameSpeed);
}

void BaseComponent::PauseGame() {
    // Without this check a second pause would save 0 as the speed to return to, and resuming would
    // leave the game stopped.
    if (IsGamePaused()) { return; }
    m_GameSpeedBeforePause = m_GameSpeed;
    GameSpeed(0.f);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) { return; }
    // A game stopped by GameSpeed(0.f) instead of PauseGame gets the speed saved by the last
    // pause, or 1 if there was none.
    GameSpeed(m_GameSpeedBeforePause);
}

float BaseComponent::GamePlayTime() const {
    return gamePlayTime != nullptr ? gamePlayTime->Value() : 0.f;
}

void BaseComponent::OnLowMemory() {
    Log::Info("Low memory reported...");
    if (auto* objectPool = GameEntry::GetComponent<ObjectPoolComponent>()) {
        objectPool->ReleaseAllUnused();
    }
}

// Fills the members directly, bypassing the setters; the engine sees the values when Awake applies
// them.
void BaseComponent::ReadFields(engine::FieldReader& reader, BaseComponent& component) {
    reader.Field("m_FrameRate", component.m_FrameRate);
    reader.Field("m_GameSpeed", component.m_GameSpeed);
    reader.Field("m_RunInBackground", component.m_RunInBackground);
    reader.Field("m_NeverSleep", component.m_NeverSleep);
    reader.Field("m_EditorLanguage", component.m_EditorLanguage);
}

}  // namespace LoomkitRuntime

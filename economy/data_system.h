#pragma once

#include "engine/haptics/haptic_preset.h"
#include "framework/core/data/data.h"
#include "framework/runtime/saved/bindable_bool_save.h"

// The player's system settings (sound, vibration), the first-launch flag and the rating prompt.
class DataSystem final : public Loomkit::Data {
public:
    static constexpr const char* SoundEffectName = "EFF";
    static constexpr const char* BackGroundSoundName = "BGM";

    void Init() override;
    void Load() override;
    void Shutdown() override {}

    // The setters store only a changed value.
    bool Vibration() const { return m_IsVibration->Value(); }
    void Vibration(bool value);
    bool IsSound() const { return m_IsSound->Value(); }
    void IsSound(bool value);
    void SetSound(bool value) { IsSound(value); }
    void SetSound() { IsSound(!IsSound()); }
    void SetVibration(bool value) { Vibration(value); }
    void SetVibration() { Vibration(!Vibration()); }

    // True only in the very first launch of the game.
    bool IsFirstLogin() const { return m_IsFirstLogin; }

    // Plays only while vibration is on.
    void PlayVibrate(engine::HapticPreset presetType);
    void GoToLike();

private:
    void ApplySound(bool isSound);

    LoomkitRuntime::BindableBoolSave* m_IsVibration = nullptr;
    LoomkitRuntime::BindableBoolSave* m_IsSound = nullptr;
    bool m_IsFirstLogin = false;
};

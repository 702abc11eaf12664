/*
 * Loads the sound and vibration settings, works out whether this is the first launch, and applies
 * both settings to the engine. A sound change travels through the saved value: the setter stores
 * it, the callback registered in Load hears it, and ApplySound mutes or unmutes the effects group.
 * Load has to run before the settings are read or set, because it creates the saved values.
 */
#include "economy/data_system.h"

#include "economy/saved_node.h"
#include "engine/app/rating_prompt.h"
#include "engine/haptics/haptics.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/fsm/var_boolean.h"
#include "framework/core/setting/i_setting_manager.h"
#include "framework/core/sound/i_sound_manager.h"
#include "framework/core/sound/sound_group.h"

void DataSystem::Init() {
    Loomkit::LoomkitLog::Info("Init DataSystem");
    engine::Haptics::Current().Play(engine::HapticPreset::Selection);
}

void DataSystem::Load() {
    Loomkit::LoomkitLog::Info("Load DataSystem");
    m_IsVibration = SavedNode::GetOrCreate<LoomkitRuntime::BindableBoolSave>("isVibration",
                                                                             "isVibration", true);

    auto* settings = Loomkit::LoomkitEntry::GetModule<Loomkit::ISettingManager>();
    m_IsFirstLogin = settings->GetBool("isFirstLogin", true);
    // Publishes the flag as a data node too, so other code can read it without this module.
    Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>()
        ->GetOrAddNode("isFirstLogin")
        ->SetData(Loomkit::VarBoolean::Create(m_IsFirstLogin));
    // Written after the read above, so this run still sees true while the next one reads false.
    settings->SetBool("isFirstLogin", false);

    m_IsSound =
        SavedNode::GetOrCreate<LoomkitRuntime::BindableBoolSave>("isSound", "isSound", true);
    // The callback handles later changes; the direct call below applies the loaded value at
    // startup. It captures this object, which must therefore outlive the registration.
    m_IsSound->Register([this](const bool& isSound) { ApplySound(isSound); });
    ApplySound(m_IsSound->Value());
    IsLoaded(true);
}

void DataSystem::Vibration(bool value) {
    if (m_IsVibration->Value() != value) m_IsVibration->Value(value);
}

void DataSystem::IsSound(bool value) {
    if (m_IsSound->Value() != value) m_IsSound->Value(value);
}

void DataSystem::PlayVibrate(engine::HapticPreset presetType) {
    if (Vibration()) engine::Haptics::Current().Play(presetType);
}

void DataSystem::GoToLike() { engine::RatingPrompt::Current().ShowRate(); }

void DataSystem::ApplySound(bool isSound) {
    // Only the effects follow this setting; background music ("BGM") keeps playing.
    auto* sound = Loomkit::LoomkitEntry::GetModule<Loomkit::ISoundManager>();
    // When the group does not exist, the setting is still saved but nothing is muted.
    if (Loomkit::SoundGroup* effects = sound->GetSoundGroup(SoundEffectName))
        effects->Mute(!isSound);
}

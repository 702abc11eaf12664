#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "framework/core/sound/i_sound_manager.h"
#include "framework/core/sound/play_sound_params.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/sound/sound_agent_helper_base.h"
#include "framework/runtime/sound/sound_group_helper_base.h"
#include "framework/runtime/sound/sound_helper_base.h"

namespace LoomkitRuntime {

// The scene side of the sound module: makes the helpers and the configured groups, and
// plays clips by their SoundConfig name.
class SoundComponent : public LoomkitComponent {
public:
    struct SoundGroupSetting {
        std::string Name;
        bool AvoidBeingReplacedBySamePriority = false;
        bool Mute = false;
        float Volume = 1;
        int AgentHelperCount = 1;
    };

    // Registers the default helper classes with the type registry (done on creation too).
    static void RegisterHelperTypes();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int SoundGroupCount() const { return m_SoundManager->SoundGroupCount(); }
    bool HasSoundGroup(const std::string& soundGroupName) const;
    Loomkit::SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;
    std::vector<Loomkit::SoundGroup*> GetAllSoundGroups() const;

    bool AddSoundGroup(const std::string& soundGroupName, int soundAgentHelperCount);
    bool AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority,
                       bool soundGroupMute, float soundGroupVolume, int soundAgentHelperCount);

    // The clip of the first SoundConfig row with that name; a name without a row warns
    // "<name> is not find" and gives -1. Params from PlaySoundParams::Create are released.
    int PlaySound(const std::string& soundName, const std::string& soundGroupName,
                  Loomkit::PlaySoundParams* playSoundParams = nullptr);
    int PlaySound(std::shared_ptr<const engine::AudioClip> clip, const std::string& soundGroupName,
                  Loomkit::PlaySoundParams* playSoundParams = nullptr);
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    void PauseSound(int serialId, float fadeOutSeconds = 0);
    void ResumeSound(int serialId, float fadeInSeconds = 0);

    // Scene settings.
    std::string m_SoundHelperTypeName = "LoomkitRuntime::DefaultSoundHelper";
    SoundHelperBase* m_CustomSoundHelper = nullptr;
    std::string m_SoundGroupHelperTypeName = "LoomkitRuntime::DefaultSoundGroupHelper";
    SoundGroupHelperBase* m_CustomSoundGroupHelper = nullptr;
    std::string m_SoundAgentHelperTypeName = "LoomkitRuntime::DefaultSoundAgentHelper";
    SoundAgentHelperBase* m_CustomSoundAgentHelper = nullptr;
    engine::Transform* m_InstanceRoot = nullptr;
    std::vector<SoundGroupSetting> m_SoundGroups;

private:
    bool AddSoundAgentHelper(const std::string& soundGroupName, SoundGroupHelperBase& groupHelper,
                             int index);
    static void ReleaseParams(Loomkit::PlaySoundParams* params);

    Loomkit::ISoundManager* m_SoundManager = nullptr;
};

}  // namespace LoomkitRuntime

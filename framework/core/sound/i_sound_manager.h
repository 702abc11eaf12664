#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/sound/i_sound_agent_helper.h"
#include "framework/core/sound/i_sound_group_helper.h"
#include "framework/core/sound/i_sound_helper.h"
#include "framework/core/sound/play_sound_params.h"
#include "framework/core/sound/sound_group.h"

namespace Loomkit {

// Sound groups of channels and the play requests on them. Helpers are not owned: they are
// scene objects that live as long as the groups.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual int SoundGroupCount() const = 0;
    virtual void SetSoundHelper(ISoundHelper* soundHelper) = 0;
    virtual ISoundHelper* GetSoundHelper() const = 0;
    virtual bool HasSoundGroup(std::string_view soundGroupName) const = 0;
    virtual SoundGroup* GetSoundGroup(std::string_view soundGroupName) const = 0;
    virtual std::vector<SoundGroup*> GetAllSoundGroups() const = 0;
    // False when a group of that name exists.
    virtual bool AddSoundGroup(std::string_view soundGroupName,
                               bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                               ISoundGroupHelper* soundGroupHelper) = 0;
    virtual void AddSoundAgentHelper(std::string_view soundGroupName,
                                     ISoundAgentHelper* soundAgentHelper) = 0;
    // Forgets every group and the sound helper without touching them: their scene objects
    // are going away.
    virtual void ForgetHelpers() = 0;

    // Plays the asset in the group and returns the play's serial id. Params from
    // PlaySoundParams::Create are released; nullptr plays with the defaults.
    virtual int PlaySound(std::shared_ptr<const void> soundAsset, std::string_view soundGroupName,
                          PlaySoundParams* playSoundParams = nullptr) = 0;
    virtual bool StopSound(int serialId, float fadeOutSeconds = 0) = 0;
    virtual void StopAllLoadedSounds(float fadeOutSeconds = 0) = 0;
    virtual void PauseSound(int serialId, float fadeOutSeconds = 0) = 0;
    virtual void ResumeSound(int serialId, float fadeInSeconds = 0) = 0;
};

}  // namespace Loomkit

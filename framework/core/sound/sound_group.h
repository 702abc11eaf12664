#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/sound/i_sound_agent_helper.h"
#include "framework/core/sound/i_sound_group_helper.h"
#include "framework/core/sound/i_sound_helper.h"
#include "framework/core/sound/play_sound_error_code.h"
#include "framework/core/sound/play_sound_params.h"
#include "framework/core/sound/sound_agent.h"

namespace Loomkit {

// A named set of channels. Setting Mute or Volume refreshes every agent at once.
class SoundGroup {
public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
               ISoundGroupHelper& soundGroupHelper);

    const std::string& Name() const { return m_Name; }
    int SoundAgentCount() const { return static_cast<int>(m_SoundAgents.size()); }
    bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
    void AvoidBeingReplacedBySamePriority(bool value) {
        m_AvoidBeingReplacedBySamePriority = value;
    }
    bool Mute() const { return m_Mute; }
    void Mute(bool value);
    float Volume() const { return m_Volume; }
    void Volume(float value);
    ISoundGroupHelper& Helper() const { return m_SoundGroupHelper; }
    // The agents in creation order.
    std::vector<SoundAgent*> GetAllSoundAgents() const;

    void AddSoundAgentHelper(ISoundHelper& soundHelper, ISoundAgentHelper& soundAgentHelper);

    // The agent chosen for a play of this priority, or nullptr when every agent outranks it.
    SoundAgent* ChooseAgent(int priority) const;
    // Plays the asset on the chosen agent; on failure returns nullptr and sets `errorCode`.
    SoundAgent* PlaySound(int serialId, std::shared_ptr<const void> soundAsset,
                          const PlaySoundParams& params, PlaySoundErrorCode& errorCode);
    bool StopSound(int serialId, float fadeOutSeconds);
    bool PauseSound(int serialId, float fadeOutSeconds);
    bool ResumeSound(int serialId, float fadeInSeconds);
    void StopAllLoadedSounds(float fadeOutSeconds);

private:
    SoundAgent* FindPlaying(int serialId) const;

    std::string m_Name;
    bool m_AvoidBeingReplacedBySamePriority;
    bool m_Mute;
    float m_Volume;
    ISoundGroupHelper& m_SoundGroupHelper;
    std::vector<std::unique_ptr<SoundAgent>> m_SoundAgents;
};

}  // namespace Loomkit

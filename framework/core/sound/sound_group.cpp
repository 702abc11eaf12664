/*
 * Picks a channel for each sound and steers the channels that hold one. A play request goes
 * through ChooseAgent, then gives the clip and its settings to that agent and starts it; stop,
 * pause and resume find the agent again by serial id. Group mute and volume are pushed to the
 * agents on change, as each agent's effective value depends on them.
 */
#include "framework/core/sound/sound_group.h"

#include <utility>

namespace Loomkit {

namespace {

// Assignment order rather than wall-clock time, which may step back.
bool AssignedEarlier(const SoundAgent& a, const SoundAgent& b) {
    return a.SetSoundAssetOrder() < b.SetSoundAssetOrder();
}

}  // namespace

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, bool mute,
                       float volume, ISoundGroupHelper& soundGroupHelper)
    : m_Name(std::move(name)),
      m_AvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority),
      m_Mute(mute),
      m_Volume(volume),
      m_SoundGroupHelper(soundGroupHelper) {}

void SoundGroup::Mute(bool value) {
    m_Mute = value;
    for (auto& agent : m_SoundAgents) agent->RefreshMute();
}

// An agent's effective volume is a product, so it has to be worked out again here: at a group
// volume of 0.5, an agent with 0.8 in the group ends at 0.4.
void SoundGroup::Volume(float value) {
    m_Volume = value;
    for (auto& agent : m_SoundAgents) agent->RefreshVolume();
}

std::vector<SoundAgent*> SoundGroup::GetAllSoundAgents() const {
    std::vector<SoundAgent*> agents;
    agents.reserve(m_SoundAgents.size());
    for (const auto& agent : m_SoundAgents) agents.push_back(agent.get());
    return agents;
}

void SoundGroup::AddSoundAgentHelper(ISoundHelper& soundHelper,
                                     ISoundAgentHelper& soundAgentHelper) {
    m_SoundAgents.push_back(std::make_unique<SoundAgent>(*this, soundHelper, soundAgentHelper));
}

// With priority 5 asked and busy agents at 3, 1 and 5, the agent at 1 is taken. With busy agents
// at 7, 5 and 5, the 5 whose clip was assigned first is taken, or nullptr comes back when
// same-priority sounds are protected.
SoundAgent* SoundGroup::ChooseAgent(int priority) const {
    SoundAgent* lower = nullptr;
    SoundAgent* samePriority = nullptr;
    for (const auto& owned : m_SoundAgents) {
        SoundAgent* agent = owned.get();
        // An idle agent ends the search at once, even after a busy candidate was noted, so no
        // sound is replaced while a channel is free.
        if (!agent->IsPlaying()) return agent;
        const int agentPriority = agent->Priority();
        if (agentPriority < priority) {
            if (!lower || agentPriority < lower->Priority()) lower = agent;
        } else if (agentPriority == priority) {
            if (!samePriority || AssignedEarlier(*agent, *samePriority)) samePriority = agent;
        }
    }
    if (lower) return lower;
    return m_AvoidBeingReplacedBySamePriority ? nullptr : samePriority;
}

SoundAgent* SoundGroup::PlaySound(int serialId, std::shared_ptr<const void> soundAsset,
                                  const PlaySoundParams& params, PlaySoundErrorCode& errorCode) {
    SoundAgent* agent = ChooseAgent(params.Priority());
    if (!agent) {
        errorCode = PlaySoundErrorCode::IgnoredDueToLowPriority;
        return nullptr;
    }
    if (!agent->SetSoundAsset(std::move(soundAsset))) {
        errorCode = PlaySoundErrorCode::SetSoundAssetFailure;
        return nullptr;
    }
    // From here the id of the sound that held this agent before no longer matches, so a later stop
    // by that id does not hit the new sound.
    agent->SerialId(serialId);
    agent->Time(params.Time());
    agent->MuteInSoundGroup(params.MuteInSoundGroup());
    agent->Loop(params.Loop());
    agent->Priority(params.Priority());
    agent->VolumeInSoundGroup(params.VolumeInSoundGroup());
    agent->Pitch(params.Pitch());
    agent->PanStereo(params.PanStereo());
    agent->SpatialBlend(params.SpatialBlend());
    agent->MaxDistance(params.MaxDistance());
    agent->DopplerLevel(params.DopplerLevel());
    agent->RefreshMute();
    agent->RefreshVolume();
    agent->Play(params.FadeInSeconds());
    return agent;
}

// Tests for an assigned clip rather than IsPlaying, so finding a paused sound to resume does not
// hang on what IsPlaying reports for it.
SoundAgent* SoundGroup::FindPlaying(int serialId) const {
    for (const auto& agent : m_SoundAgents)
        if (agent->SerialId() == serialId && agent->SoundAsset()) return agent.get();
    return nullptr;
}

bool SoundGroup::StopSound(int serialId, float fadeOutSeconds) {
    SoundAgent* agent = FindPlaying(serialId);
    if (!agent) return false;
    agent->Stop(fadeOutSeconds);
    return true;
}

bool SoundGroup::PauseSound(int serialId, float fadeOutSeconds) {
    SoundAgent* agent = FindPlaying(serialId);
    if (!agent) return false;
    agent->Pause(fadeOutSeconds);
    return true;
}

bool SoundGroup::ResumeSound(int serialId, float fadeInSeconds) {
    SoundAgent* agent = FindPlaying(serialId);
    if (!agent) return false;
    agent->Resume(fadeInSeconds);
    return true;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& agent : m_SoundAgents)
        if (agent->IsPlaying()) agent->Stop(fadeOutSeconds);
}

}  // namespace Loomkit

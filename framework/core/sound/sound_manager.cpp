/*
 * Routes sound requests to named groups and hands out the serial ids by which a sound is later
 * stopped, paused or resumed. A sound helper must be set before agents are added or sounds are
 * played, and a group needs at least one agent before it can play. Since an id does not tell its
 * group, the calls that take one ask the groups in turn until one knows it. Setup mistakes and
 * refused plays are reported by LoomkitException.
 */
#include "framework/core/sound/sound_manager.h"

#include <string>
#include <utility>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"

namespace Loomkit {

namespace {

// Gives pooled params back on every way out of a play request.
class ParamsRelease {
public:
    explicit ParamsRelease(PlaySoundParams* params) : m_Params(params) {}
    ~ParamsRelease() {
        // Params that do not report Referenced are left to the caller, and a play without params
        // has nothing to release.
        if (m_Params && m_Params->Referenced()) ReferencePool::Release(m_Params);
    }
    // A copy would release the same params twice.
    ParamsRelease(const ParamsRelease&) = delete;
    ParamsRelease& operator=(const ParamsRelease&) = delete;

private:
    PlaySoundParams* m_Params;
};

}  // namespace

void SoundManager::Update(float, float) {}

void SoundManager::Shutdown() {
    // Stopping has to come first, because clearing the groups destroys the agents through which
    // the sounds are stopped.
    StopAllLoadedSounds();
    m_SoundGroups.clear();
    m_SoundHelper = nullptr;
}

// Unlike Shutdown, this makes no stop calls on the agents before dropping them.
void SoundManager::ForgetHelpers() {
    m_SoundGroups.clear();
    m_SoundHelper = nullptr;
}

void SoundManager::SetSoundHelper(ISoundHelper* soundHelper) {
    if (!soundHelper) throw LoomkitException("Sound helper is invalid.");
    m_SoundHelper = soundHelper;
}

bool SoundManager::HasSoundGroup(std::string_view soundGroupName) const {
    return GetSoundGroup(soundGroupName) != nullptr;
}

SoundGroup* SoundManager::GetSoundGroup(std::string_view soundGroupName) const {
    if (soundGroupName.empty()) throw LoomkitException("Sound group name is invalid.");
    for (const auto& group : m_SoundGroups)
        if (group->Name() == soundGroupName) return group.get();
    return nullptr;
}

std::vector<SoundGroup*> SoundManager::GetAllSoundGroups() const {
    std::vector<SoundGroup*> groups;
    groups.reserve(m_SoundGroups.size());
    for (const auto& group : m_SoundGroups) groups.push_back(group.get());
    return groups;
}

bool SoundManager::AddSoundGroup(std::string_view soundGroupName,
                                 bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                                 ISoundGroupHelper* soundGroupHelper) {
    if (soundGroupName.empty()) throw LoomkitException("Sound group name is invalid.");
    if (!soundGroupHelper) throw LoomkitException("Sound group helper is invalid.");
    if (HasSoundGroup(soundGroupName)) return false;
    // Each group has its own allocation, since its agents hold references to it and callers hold
    // pointers that must survive growth of the vector.
    m_SoundGroups.push_back(std::make_unique<SoundGroup>(std::string(soundGroupName),
                                                         avoidBeingReplacedBySamePriority, mute,
                                                         volume, *soundGroupHelper));
    return true;
}

void SoundManager::AddSoundAgentHelper(std::string_view soundGroupName,
                                       ISoundAgentHelper* soundAgentHelper) {
    if (!m_SoundHelper) throw LoomkitException("You must set sound helper first.");
    SoundGroup* group = GetSoundGroup(soundGroupName);
    if (!group)
        throw LoomkitException(
            Utility::Text::Format("Sound group '{0}' is not exist.", soundGroupName));
    if (!soundAgentHelper) throw LoomkitException("Sound agent helper is invalid.");
    group->AddSoundAgentHelper(*m_SoundHelper, *soundAgentHelper);
}

int SoundManager::PlaySound(std::shared_ptr<const void> soundAsset, std::string_view soundGroupName,
                            PlaySoundParams* playSoundParams) {
    // Made before the first check, so that pooled params are given back even when a throw follows.
    // The caller must not use them after this call.
    ParamsRelease release(playSoundParams);
    if (!m_SoundHelper) throw LoomkitException("You must set sound helper first.");
    PlaySoundParams defaults;
    const PlaySoundParams& params = playSoundParams ? *playSoundParams : defaults;
    // Counted up before the group is looked up, so a failed play uses up its number: if the first
    // play is refused by its group, the next one returns 2.
    const int serialId = ++m_Serial;

    SoundGroup* group = GetSoundGroup(soundGroupName);
    if (!group)
        throw LoomkitException(
            Utility::Text::Format("Sound group '{0}' is not exist.", soundGroupName));
    // Without this check ChooseAgent would find nothing and an empty group would be reported as a
    // priority refusal.
    if (group->SoundAgentCount() <= 0)
        throw LoomkitException(
            Utility::Text::Format("Sound group '{0}' is have no sound agent.", soundGroupName));

    PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
    if (!group->PlaySound(serialId, std::move(soundAsset), params, errorCode))
        throw LoomkitException(std::string(PlaySoundErrorCodeName(errorCode)));
    return serialId;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
    for (auto& group : m_SoundGroups)
        if (group->StopSound(serialId, fadeOutSeconds)) return true;
    return false;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& group : m_SoundGroups) group->StopAllLoadedSounds(fadeOutSeconds);
}

// Throws for an id that no group knows, where StopSound just returns false.
void SoundManager::PauseSound(int serialId, float fadeOutSeconds) {
    for (auto& group : m_SoundGroups)
        if (group->PauseSound(serialId, fadeOutSeconds)) return;
    throw LoomkitException(Utility::Text::Format("Can not find sound '{0}'.", serialId));
}

void SoundManager::ResumeSound(int serialId, float fadeInSeconds) {
    for (auto& group : m_SoundGroups)
        if (group->ResumeSound(serialId, fadeInSeconds)) return;
    throw LoomkitException(Utility::Text::Format("Can not find sound '{0}'.", serialId));
}

}  // namespace Loomkit

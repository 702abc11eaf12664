/*
 * Declares the module that owns the sound groups and numbers the plays across all of them. Callers
 * set the sound helper, add groups, add agents to the groups and then play; the returned id is
 * what the stop, pause and resume calls take. Helpers come in as raw pointers and are not owned,
 * so they must live as long as the groups that use them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/sound/i_sound_manager.h"

namespace Loomkit {

class SoundManager final : public LoomkitModule, public ISoundManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int SoundGroupCount() const override { return static_cast<int>(m_SoundGroups.size()); }
    void SetSoundHelper(ISoundHelper* soundHelper) override;
    ISoundHelper* GetSoundHelper() const override { return m_SoundHelper; }
    bool HasSoundGroup(std::string_view soundGroupName) const override;
    // Returns nullptr for an unknown name but throws for an empty one.
    SoundGroup* GetSoundGroup(std::string_view soundGroupName) const override;
    std::vector<SoundGroup*> GetAllSoundGroups() const override;
    bool AddSoundGroup(std::string_view soundGroupName, bool avoidBeingReplacedBySamePriority,
                       bool mute, float volume, ISoundGroupHelper* soundGroupHelper) override;
    void AddSoundAgentHelper(std::string_view soundGroupName,
                             ISoundAgentHelper* soundAgentHelper) override;
    void ForgetHelpers() override;

    int PlaySound(std::shared_ptr<const void> soundAsset, std::string_view soundGroupName,
                  PlaySoundParams* playSoundParams = nullptr) override;
    bool StopSound(int serialId, float fadeOutSeconds = 0) override;
    void StopAllLoadedSounds(float fadeOutSeconds = 0) override;
    void PauseSound(int serialId, float fadeOutSeconds = 0) override;
    void ResumeSound(int serialId, float fadeInSeconds = 0) override;

private:
    // The last id used. Shutdown and ForgetHelpers leave it alone, so numbering goes on from
    // there.
    int m_Serial = 0;
    ISoundHelper* m_SoundHelper = nullptr;
    std::vector<std::unique_ptr<SoundGroup>> m_SoundGroups;
};

}  // namespace Loomkit

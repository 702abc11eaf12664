#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/sound/i_sound_agent_helper.h"
#include "framework/core/sound/i_sound_helper.h"

namespace Loomkit {

class SoundGroup;

// One channel of a sound group: the play it serves and its settings within the group.
// Its effective mute is the group's mute or, when the group is not muted, its own
// mute-in-group; its effective volume is the group's volume times its volume-in-group.
class SoundAgent {
public:
    SoundAgent(SoundGroup& soundGroup, ISoundHelper& soundHelper,
               ISoundAgentHelper& soundAgentHelper);

    SoundGroup& GetSoundGroup() const { return m_SoundGroup; }
    int SerialId() const { return m_SerialId; }
    void SerialId(int value) { m_SerialId = value; }
    bool IsPlaying() const { return m_SoundAgentHelper.IsPlaying(); }
    float Length() const { return m_SoundAgentHelper.Length(); }
    const std::shared_ptr<const void>& SoundAsset() const { return m_SoundAsset; }
    // When the current clip was assigned (UTC ticks), with the assignment order to part equal
    // times.
    std::int64_t SetSoundAssetTime() const { return m_SetSoundAssetTime; }
    std::uint64_t SetSoundAssetOrder() const { return m_SetSoundAssetOrder; }

    float Time() const { return m_SoundAgentHelper.Time(); }
    void Time(float value) { m_SoundAgentHelper.Time(value); }
    bool Mute() const { return m_SoundAgentHelper.Mute(); }
    bool MuteInSoundGroup() const { return m_MuteInSoundGroup; }
    void MuteInSoundGroup(bool value);
    bool Loop() const { return m_SoundAgentHelper.Loop(); }
    void Loop(bool value) { m_SoundAgentHelper.Loop(value); }
    int Priority() const { return m_SoundAgentHelper.Priority(); }
    void Priority(int value) { m_SoundAgentHelper.Priority(value); }
    float Volume() const { return m_SoundAgentHelper.Volume(); }
    float VolumeInSoundGroup() const { return m_VolumeInSoundGroup; }
    void VolumeInSoundGroup(float value);
    float Pitch() const { return m_SoundAgentHelper.Pitch(); }
    void Pitch(float value) { m_SoundAgentHelper.Pitch(value); }
    float PanStereo() const { return m_SoundAgentHelper.PanStereo(); }
    void PanStereo(float value) { m_SoundAgentHelper.PanStereo(value); }
    float SpatialBlend() const { return m_SoundAgentHelper.SpatialBlend(); }
    void SpatialBlend(float value) { m_SoundAgentHelper.SpatialBlend(value); }
    float MaxDistance() const { return m_SoundAgentHelper.MaxDistance(); }
    void MaxDistance(float value) { m_SoundAgentHelper.MaxDistance(value); }
    float DopplerLevel() const { return m_SoundAgentHelper.DopplerLevel(); }
    void DopplerLevel(float value) { m_SoundAgentHelper.DopplerLevel(value); }
    ISoundAgentHelper& Helper() const { return m_SoundAgentHelper; }

    void Play(float fadeInSeconds = 0) { m_SoundAgentHelper.Play(fadeInSeconds); }
    void Stop(float fadeOutSeconds = 0) { m_SoundAgentHelper.Stop(fadeOutSeconds); }
    void Pause(float fadeOutSeconds = 0) { m_SoundAgentHelper.Pause(fadeOutSeconds); }
    void Resume(float fadeInSeconds = 0) { m_SoundAgentHelper.Resume(fadeInSeconds); }
    // Forgets the clip and restores the default settings.
    void Reset();

    bool SetSoundAsset(std::shared_ptr<const void> soundAsset);
    void RefreshMute();
    void RefreshVolume();

private:
    SoundGroup& m_SoundGroup;
    ISoundHelper& m_SoundHelper;
    ISoundAgentHelper& m_SoundAgentHelper;
    int m_SerialId = 0;
    std::shared_ptr<const void> m_SoundAsset;
    std::int64_t m_SetSoundAssetTime = 0;
    std::uint64_t m_SetSoundAssetOrder = 0;
    bool m_MuteInSoundGroup = false;
    float m_VolumeInSoundGroup = 1;
};

}  // namespace Loomkit

/*
 * Keeps one channel's asset and settings in step with its scene-side helper. Mute and volume
 * depend on the group too, so they are recomputed by the Refresh methods, which have to run again
 * when the group's values change.
 */
#include "framework/core/sound/sound_agent.h"

#include <utility>

#include "framework/core/sound/sound_group.h"
#include "framework/core/utility/utc_ticks.h"

namespace Loomkit {

namespace {

std::uint64_t NextAssignment() {
    // The first result is 1, which leaves the 0 set by Reset to mean no assignment.
    static std::uint64_t order = 0;
    return ++order;
}

}  // namespace

SoundAgent::SoundAgent(SoundGroup& soundGroup, ISoundHelper& soundHelper,
                       ISoundAgentHelper& soundAgentHelper)
    : m_SoundGroup(soundGroup), m_SoundHelper(soundHelper), m_SoundAgentHelper(soundAgentHelper) {
    Reset();
}

void SoundAgent::MuteInSoundGroup(bool value) {
    m_MuteInSoundGroup = value;
    RefreshMute();
}

void SoundAgent::VolumeInSoundGroup(float value) {
    m_VolumeInSoundGroup = value;
    RefreshVolume();
}

void SoundAgent::Reset() {
    if (m_SoundAsset) {
        m_SoundHelper.ReleaseSoundAsset(m_SoundAsset);
        m_SoundAsset.reset();
    }
    m_SetSoundAssetTime = 0;
    m_SetSoundAssetOrder = 0;
    Time(0);
    MuteInSoundGroup(false);
    Loop(false);
    Priority(0);
    VolumeInSoundGroup(1);
    Pitch(1);
    PanStereo(0);
    SpatialBlend(0);
    MaxDistance(100);
    DopplerLevel(1);
    m_SoundAgentHelper.Reset();
}

bool SoundAgent::SetSoundAsset(std::shared_ptr<const void> soundAsset) {
    // Must come before the new asset is stored, or Reset would release that one instead of the
    // old.
    Reset();
    m_SoundAsset = std::move(soundAsset);
    m_SetSoundAssetTime = UtcTicks::Now();
    // Orders two assignments even when the clock reads the same for both.
    m_SetSoundAssetOrder = NextAssignment();
    return m_SoundAgentHelper.SetSoundAsset(m_SoundAsset);
}

void SoundAgent::RefreshMute() {
    m_SoundAgentHelper.Mute(m_SoundGroup.Mute() || m_MuteInSoundGroup);
}

void SoundAgent::RefreshVolume() {
    // A group at 0.5 and an agent at 0.5 give 0.25.
    m_SoundAgentHelper.Volume(m_SoundGroup.Volume() * m_VolumeInSoundGroup);
}

}  // namespace Loomkit

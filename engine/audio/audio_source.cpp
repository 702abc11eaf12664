/*
 * Keeps a source's settings and passes them to a channel of the current audio backend, opened when
 * first needed. A setter stores its value before asking for the channel, so a newly opened channel
 * already starts with it. Opening a channel also makes sure the frame hook that advances play
 * positions is registered. A position set while the channel is neither playing nor paused waits in
 * m_PendingTime until Play takes it.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/app/frame_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr const char* kAudioHook = "audio";

void EnsureFrameHook() {
    if (FrameLoop::IsRegistered(FramePhase::LateUpdate, kAudioHook)) return;
    FrameLoop::Register(FramePhase::LateUpdate, kAudioHook,
                        [] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
}

}  // namespace

// The channel, its backend and the pending time keep their defaults, so the copy opens a channel
// of its own; with a shared number, destroying one source would close the other's channel.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_Clip(other.m_Clip),
      m_Volume(other.m_Volume),
      m_Mute(other.m_Mute),
      m_Loop(other.m_Loop),
      m_Pitch(other.m_Pitch),
      m_PanStereo(other.m_PanStereo),
      m_SpatialBlend(other.m_SpatialBlend),
      m_MaxDistance(other.m_MaxDistance),
      m_DopplerLevel(other.m_DopplerLevel),
      m_Priority(other.m_Priority) {}

AudioSource::~AudioSource() {
    // A channel number has meaning only for the backend that issued it, so after a backend change
    // there is nothing to close here.
    if (m_Channel >= 0 && m_ChannelBackend == &AudioSystem::Backend())
        AudioSystem::Backend().CloseChannel(m_Channel);
}

int AudioSource::Channel() {
    AudioBackend& backend = AudioSystem::Backend();
    // A changed backend counts as having no channel: a new one is opened and the stored settings
    // are sent again.
    if (m_Channel < 0 || m_ChannelBackend != &backend) {
        m_Channel = backend.OpenChannel();
        m_ChannelBackend = &backend;
        backend.SetVolume(m_Channel, m_Volume);
        backend.SetMute(m_Channel, m_Mute);
        backend.SetLoop(m_Channel, m_Loop);
        backend.SetPitch(m_Channel, m_Pitch);
        EnsureFrameHook();
    }
    return m_Channel;
}

void AudioSource::Clip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback and the pending time alone.
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Volume(float volume) {
    m_Volume = volume;
    AudioSystem::Backend().SetVolume(Channel(), volume);
}

void AudioSource::Mute(bool mute) {
    m_Mute = mute;
    AudioSystem::Backend().SetMute(Channel(), mute);
}

void AudioSource::Loop(bool loop) {
    m_Loop = loop;
    AudioSystem::Backend().SetLoop(Channel(), loop);
}

void AudioSource::Pitch(float pitch) {
    m_Pitch = pitch;
    AudioSystem::Backend().SetPitch(Channel(), pitch);
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    // The pending time serves one Play: after Time(2.5f) on an idle source, Play starts at 2.5 s
    // and the next Play at 0.
    const float start = m_PendingTime;
    m_PendingTime = 0;
    AudioSystem::Backend().Play(Channel(), m_Clip, start);
}

void AudioSource::Stop() {
    m_PendingTime = 0;
    // Without a channel nothing can be playing, so none is opened just to stop it.
    if (m_Channel >= 0) AudioSystem::Backend().Stop(Channel());
}

void AudioSource::Pause() {
    if (m_Channel >= 0) AudioSystem::Backend().Pause(Channel());
}

void AudioSource::UnPause() {
    if (m_Channel >= 0) AudioSystem::Backend().Resume(Channel());
}

bool AudioSource::IsPlaying() const {
    return m_Channel >= 0 && m_ChannelBackend == &AudioSystem::Backend() &&
           AudioSystem::Backend().IsPlaying(m_Channel);
}

float AudioSource::Time() const {
    if (m_Channel < 0 || m_ChannelBackend != &AudioSystem::Backend()) return m_PendingTime;
    const AudioBackend& backend = AudioSystem::Backend();
    return backend.IsPlaying(m_Channel) || backend.IsPaused(m_Channel) ? backend.Time(m_Channel)
                                                                       : m_PendingTime;
}

void AudioSource::Time(float seconds) {
    const int channel = Channel();
    AudioBackend& backend = AudioSystem::Backend();
    if (backend.IsPlaying(channel) || backend.IsPaused(channel))
        backend.SetTime(channel, seconds);
    else
        m_PendingTime = seconds;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

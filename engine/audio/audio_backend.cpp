/*
 * Runs the playback state of numbered channels and tells the device hooks what to do. Commands
 * change the stored Channel first or check it, then call a hook; queries read only the stored
 * state. Update moves the play position by frame time and ends or wraps clips, so it has to run
 * every frame for a clip to finish. A channel number is an index into m_Channels and must come
 * from OpenChannel.
 */
#include "engine/audio/audio_backend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

int AudioBackend::OpenChannel() {
    // The lowest closed slot is reused: with 0, 1 and 2 open, closing 1 makes the next call return
    // 1. A number kept after closing may therefore reach a later owner's channel.
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        if (!m_Channels[i].open) {
            m_Channels[i] = Channel{};
            m_Channels[i].open = true;
            DeviceOpen(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    m_Channels.emplace_back().open = true;
    const int channel = static_cast<int>(m_Channels.size() - 1);
    DeviceOpen(channel);
    return channel;
}

void AudioBackend::CloseChannel(int channel) {
    Channel* state = Find(channel);
    if (!state) return;
    if (state->playing) DeviceStop(channel);
    DeviceClose(channel);
    *state = Channel{};
}

// The pointer goes into the vector, so it must not be kept across OpenChannel, which may
// reallocate it.
AudioBackend::Channel* AudioBackend::Find(int channel) {
    if (channel < 0 || channel >= static_cast<int>(m_Channels.size())) return nullptr;
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    return state.open ? &state : nullptr;
}

const AudioBackend::Channel* AudioBackend::Find(int channel) const {
    return const_cast<AudioBackend*>(this)->Find(channel);
}

// Commands throw on a channel that is not open, while CloseChannel and the queries use Find and
// tolerate it.
AudioBackend::Channel& AudioBackend::Require(int channel) {
    Channel* state = Find(channel);
    if (!state)
        throw std::invalid_argument("audio channel " + std::to_string(channel) + " is not open");
    return *state;
}

void AudioBackend::RefreshVolume(int channel, const Channel& state) {
    // Only the device gets the clamped value: a volume of 1.5 is stored and reported as 1.5 but
    // sent as 1. Muting leaves the stored volume alone, so unmuting restores it.
    DeviceVolume(channel, state.mute ? 0.0f : std::clamp(state.volume, 0.0f, 1.0f));
}

void AudioBackend::Play(int channel, std::shared_ptr<const AudioClip> clip, float startTime) {
    Channel& state = Require(channel);
    // The device stops before the assignment below, which may release the last share of the old
    // clip.
    if (state.playing) DeviceStop(channel);
    state.clip = std::move(clip);
    state.paused = false;
    // A null or empty clip leaves the channel stopped at time 0. Since playing is set true only
    // here, playing implies a non-null clip, which SetTime and Update rely on.
    state.playing = state.clip != nullptr && state.clip->SampleFrames() > 0;
    state.time = state.playing ? std::clamp(startTime, 0.0f, state.clip->Length()) : 0.0f;
    if (!state.playing) return;
    RefreshVolume(channel, state);
    DevicePlay(channel, *state.clip, state.loop, state.time);
}

void AudioBackend::Stop(int channel) {
    Channel& state = Require(channel);
    if (state.playing) DeviceStop(channel);
    state.playing = false;
    state.paused = false;
    state.time = 0;
}

void AudioBackend::Pause(int channel) {
    Channel& state = Require(channel);
    if (!state.playing || state.paused) return;
    state.paused = true;
    DevicePause(channel, true);
}

void AudioBackend::Resume(int channel) {
    Channel& state = Require(channel);
    if (!state.playing || !state.paused) return;
    state.paused = false;
    DevicePause(channel, false);
}

void AudioBackend::SetLoop(int channel, bool loop) { Require(channel).loop = loop; }

void AudioBackend::SetVolume(int channel, float volume) {
    Channel& state = Require(channel);
    state.volume = volume;
    RefreshVolume(channel, state);
}

void AudioBackend::SetMute(int channel, bool mute) {
    Channel& state = Require(channel);
    state.mute = mute;
    RefreshVolume(channel, state);
}

void AudioBackend::SetPitch(int channel, float pitch) { Require(channel).pitch = pitch; }

void AudioBackend::SetTime(int channel, float time) {
    Channel& state = Require(channel);
    const float length = state.clip ? state.clip->Length() : 0.0f;
    state.time = std::clamp(time, 0.0f, length);
    // A playing channel is started again at the new position with no DeviceStop before it, so
    // DevicePlay must cope with a channel already in use.
    if (state.playing && !state.paused) DevicePlay(channel, *state.clip, state.loop, state.time);
}

bool AudioBackend::IsPlaying(int channel) const {
    const Channel* state = Find(channel);
    // A paused channel keeps its playing flag, so the two flags together tell paused from stopped.
    return state && state->playing && !state->paused;
}

bool AudioBackend::IsPaused(int channel) const {
    const Channel* state = Find(channel);
    return state && state->playing && state->paused;
}

float AudioBackend::Time(int channel) const {
    const Channel* state = Find(channel);
    return state ? state->time : 0.0f;
}

float AudioBackend::Volume(int channel) const {
    const Channel* state = Find(channel);
    return state ? state->volume : 0.0f;
}

bool AudioBackend::Mute(int channel) const {
    const Channel* state = Find(channel);
    return state && state->mute;
}

void AudioBackend::Update(float unscaledDeltaTime) {
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        Channel& state = m_Channels[i];
        if (!state.open || !state.playing || state.paused) continue;
        const float length = state.clip->Length();
        // The sign of the pitch is dropped: -2 advances the time as fast as 2 does.
        state.time += unscaledDeltaTime * std::fabs(state.pitch);
        if (state.time < length) continue;
        if (state.loop) {
            // The overshoot is kept so loops don't drift: in a 3 s clip, 3.2 becomes 0.2.
            state.time = std::fmod(state.time, length);
        } else {
            state.playing = false;
            state.time = 0;
            DeviceStop(static_cast<int>(i));
        }
    }
}

}  // namespace engine

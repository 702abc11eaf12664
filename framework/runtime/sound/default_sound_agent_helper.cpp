/*
 * Plays one sound channel through an engine audio source and moves its volume over time, one fade
 * step per Update. Playing, stopping, pausing or resuming first cancels the running fade, so at
 * most one fade with one completion callback is pending. A stop or pause with a fade leaves the
 * source playing until the fade ends, and the callback then acts on it. Setters reach the source
 * through Source(), which creates it when needed, while getters answer with a fixed default if
 * there is none yet.
 */
#include "framework/runtime/sound/default_sound_agent_helper.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace LoomkitRuntime {

namespace {

// Agent priorities grow upwards from 0; audio source priorities run 0 (highest) to 256.
constexpr int kPriorityBase = 128;

}  // namespace

void DefaultSoundAgentHelper::Awake() { Source(); }

// Looks up or adds the component on first use and keeps the pointer, so a setter called before
// Awake still works.
engine::AudioSource& DefaultSoundAgentHelper::Source() {
    if (!m_AudioSource) m_AudioSource = GetGameObject()->GetOrAddComponent<engine::AudioSource>();
    return *m_AudioSource;
}

void DefaultSoundAgentHelper::Update() {
    if (!m_Fade.active) return;
    m_Fade.elapsed += engine::Time::UnscaledDeltaTime();
    // Fading from 0 to 0.8 over 2 seconds, 0.5 elapsed seconds give t = 0.25 and volume 0.2. A
    // duration of zero or less jumps to the end in one step.
    const float t =
        m_Fade.duration > 0 ? std::clamp(m_Fade.elapsed / m_Fade.duration, 0.0f, 1.0f) : 1.0f;
    Source().Volume(m_Fade.from + (m_Fade.to - m_Fade.from) * t);
    if (t < 1) return;
    // The fade is closed and its callback moved out before the call, so a new fade started by the
    // callback is kept.
    m_Fade.active = false;
    if (auto done = std::move(m_Fade.done)) done();
}

void DefaultSoundAgentHelper::FadeTo(float volume, float seconds, std::function<void()> done) {
    m_Fade = Fade{true, Source().Volume(), volume, seconds, 0, std::move(done)};
}

// Drops the callback as well, so a delayed stop or pause no longer happens. The volume stays where
// the fade left it.
void DefaultSoundAgentHelper::CancelFade() { m_Fade = Fade{}; }

bool DefaultSoundAgentHelper::IsPlaying() const {
    return m_AudioSource && m_AudioSource->IsPlaying();
}

float DefaultSoundAgentHelper::Length() const {
    return m_AudioSource && m_AudioSource->Clip() ? m_AudioSource->Clip()->Length() : 0.0f;
}

float DefaultSoundAgentHelper::Time() const { return m_AudioSource ? m_AudioSource->Time() : 0.0f; }
void DefaultSoundAgentHelper::Time(float value) { Source().Time(value); }
bool DefaultSoundAgentHelper::Mute() const { return m_AudioSource && m_AudioSource->Mute(); }
void DefaultSoundAgentHelper::Mute(bool value) { Source().Mute(value); }
bool DefaultSoundAgentHelper::Loop() const { return m_AudioSource && m_AudioSource->Loop(); }
void DefaultSoundAgentHelper::Loop(bool value) { Source().Loop(value); }
// Mirrors the scale around 128: source priority 100 reads as 28, and a missing source reads as 0.
int DefaultSoundAgentHelper::Priority() const {
    return kPriorityBase - (m_AudioSource ? m_AudioSource->Priority() : kPriorityBase);
}
// Agent priority 28 becomes source priority 100; the span -128 to 128 covers source values 256
// down to 0.
void DefaultSoundAgentHelper::Priority(int value) { Source().Priority(kPriorityBase - value); }

float DefaultSoundAgentHelper::Volume() const {
    return m_AudioSource ? m_AudioSource->Volume() : 0.0f;
}

void DefaultSoundAgentHelper::Volume(float value) {
    m_TargetVolume = value;
    // During a fade just the end point moves, because the next Update would overwrite a volume set
    // directly.
    if (m_Fade.active)
        m_Fade.to = value;
    else
        Source().Volume(value);
}

float DefaultSoundAgentHelper::Pitch() const {
    return m_AudioSource ? m_AudioSource->Pitch() : 1.0f;
}
void DefaultSoundAgentHelper::Pitch(float value) { Source().Pitch(value); }
float DefaultSoundAgentHelper::PanStereo() const {
    return m_AudioSource ? m_AudioSource->PanStereo() : 0.0f;
}
void DefaultSoundAgentHelper::PanStereo(float value) { Source().PanStereo(value); }
float DefaultSoundAgentHelper::SpatialBlend() const {
    return m_AudioSource ? m_AudioSource->SpatialBlend() : 0.0f;
}
void DefaultSoundAgentHelper::SpatialBlend(float value) { Source().SpatialBlend(value); }
float DefaultSoundAgentHelper::MaxDistance() const {
    return m_AudioSource ? m_AudioSource->MaxDistance() : 0.0f;
}
void DefaultSoundAgentHelper::MaxDistance(float value) { Source().MaxDistance(value); }
float DefaultSoundAgentHelper::DopplerLevel() const {
    return m_AudioSource ? m_AudioSource->DopplerLevel() : 0.0f;
}
void DefaultSoundAgentHelper::DopplerLevel(float value) { Source().DopplerLevel(value); }

void DefaultSoundAgentHelper::Play(float fadeInSeconds) {
    CancelFade();
    m_Paused = false;
    engine::AudioSource& source = Source();
    source.Play();
    if (fadeInSeconds > 0) {
        // The requested volume is used because the source may still hold a value from the middle
        // of a cancelled fade.
        const float volume = m_TargetVolume;
        // FadeTo starts from the source's current volume, so this has to come first.
        source.Volume(0);
        FadeTo(volume, fadeInSeconds, nullptr);
    }
}

void DefaultSoundAgentHelper::Stop(float fadeOutSeconds) {
    CancelFade();
    // Fades advance in Update, so an inactive object is stopped at once instead of waiting for
    // one.
    if (fadeOutSeconds > 0 && GetGameObject()->ActiveInHierarchy()) {
        FadeTo(0, fadeOutSeconds, [this] { Source().Stop(); });
        return;
    }
    Source().Stop();
}

void DefaultSoundAgentHelper::Pause(float fadeOutSeconds) {
    CancelFade();
    // A repeated pause keeps the first saved volume: pausing at 0.8 and again when the fade has
    // reached 0.3 still resumes to 0.8.
    if (!m_Paused) m_VolumeWhenPause = Source().Volume();
    m_Paused = true;
    if (fadeOutSeconds > 0 && GetGameObject()->ActiveInHierarchy()) {
        FadeTo(0, fadeOutSeconds, [this] { Source().Pause(); });
        return;
    }
    Source().Pause();
}

// Only a paused sound is resumed: restoring the volume saved at pause time on a sound that
// was never paused would silence it.
void DefaultSoundAgentHelper::Resume(float fadeInSeconds) {
    if (!m_Paused) return;
    m_Paused = false;
    // If the pause fade is still running, this discards its callback, which would otherwise pause
    // the resumed sound.
    CancelFade();
    engine::AudioSource& source = Source();
    source.UnPause();
    if (fadeInSeconds > 0)
        FadeTo(m_VolumeWhenPause, fadeInSeconds, nullptr);
    else
        source.Volume(m_VolumeWhenPause);
}

void DefaultSoundAgentHelper::Reset() {
    CancelFade();
    Source().Clip(nullptr);
    m_VolumeWhenPause = 0;
    m_Paused = false;
}

bool DefaultSoundAgentHelper::SetSoundAsset(const std::shared_ptr<const void>& soundAsset) {
    // The cast does not check the type, so the caller must pass an engine::AudioClip. A null asset
    // returns false and leaves the current clip in place.
    auto clip = std::static_pointer_cast<const engine::AudioClip>(soundAsset);
    if (!clip) return false;
    Source().Clip(std::move(clip));
    return true;
}

}  // namespace LoomkitRuntime

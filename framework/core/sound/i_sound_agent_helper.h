/*
 * Abstracts one playback channel, with a getter and a setter overload for each adjustable setting
 * and separate calls to drive playback. SoundAgent sits above it and combines group and agent
 * values before passing them down.
 */
#pragma once

#include <memory>

namespace Loomkit {

// One audio channel of a sound group on the scene side. Sound assets are opaque here;
// the helper knows their real type.
class ISoundAgentHelper {
public:
    virtual ~ISoundAgentHelper() = default;

    virtual bool IsPlaying() const = 0;
    virtual float Length() const = 0;
    virtual float Time() const = 0;
    virtual void Time(float value) = 0;
    virtual bool Mute() const = 0;
    // SoundAgent sends true when either its group or the agent itself is muted.
    virtual void Mute(bool value) = 0;
    virtual bool Loop() const = 0;
    virtual void Loop(bool value) = 0;
    virtual int Priority() const = 0;
    virtual void Priority(int value) = 0;
    virtual float Volume() const = 0;
    // Already multiplied by the group volume, so it must not be scaled by it again.
    virtual void Volume(float value) = 0;
    virtual float Pitch() const = 0;
    virtual void Pitch(float value) = 0;
    virtual float PanStereo() const = 0;
    virtual void PanStereo(float value) = 0;
    virtual float SpatialBlend() const = 0;
    virtual void SpatialBlend(float value) = 0;
    virtual float MaxDistance() const = 0;
    virtual void MaxDistance(float value) = 0;
    virtual float DopplerLevel() const = 0;
    virtual void DopplerLevel(float value) = 0;

    virtual void Play(float fadeInSeconds) = 0;
    virtual void Stop(float fadeOutSeconds) = 0;
    virtual void Pause(float fadeOutSeconds) = 0;
    virtual void Resume(float fadeInSeconds) = 0;
    // The last step of SoundAgent's own reset.
    virtual void Reset() = 0;
    // SoundAgent resets the channel before this call and returns the result to its caller.
    virtual bool SetSoundAsset(const std::shared_ptr<const void>& soundAsset) = 0;
};

}  // namespace Loomkit

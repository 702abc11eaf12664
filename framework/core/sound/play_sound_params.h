#pragma once

#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// How one sound is played. Params made with Create come from the reference pool and go
// back to it when the play request is done with them; the caller must not keep them.
class PlaySoundParams : public IReference {
public:
    static PlaySoundParams* Create();

    float Time() const { return m_Time; }
    void Time(float value) { m_Time = value; }
    bool MuteInSoundGroup() const { return m_MuteInSoundGroup; }
    void MuteInSoundGroup(bool value) { m_MuteInSoundGroup = value; }
    bool Loop() const { return m_Loop; }
    void Loop(bool value) { m_Loop = value; }
    int Priority() const { return m_Priority; }
    void Priority(int value) { m_Priority = value; }
    float VolumeInSoundGroup() const { return m_VolumeInSoundGroup; }
    void VolumeInSoundGroup(float value) { m_VolumeInSoundGroup = value; }
    float FadeInSeconds() const { return m_FadeInSeconds; }
    void FadeInSeconds(float value) { m_FadeInSeconds = value; }
    float Pitch() const { return m_Pitch; }
    void Pitch(float value) { m_Pitch = value; }
    float PanStereo() const { return m_PanStereo; }
    void PanStereo(float value) { m_PanStereo = value; }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SpatialBlend(float value) { m_SpatialBlend = value; }
    float MaxDistance() const { return m_MaxDistance; }
    void MaxDistance(float value) { m_MaxDistance = value; }
    float DopplerLevel() const { return m_DopplerLevel; }
    void DopplerLevel(float value) { m_DopplerLevel = value; }
    // Whether these params came from the pool (and so are released after use).
    bool Referenced() const { return m_Referenced; }

    void Clear() override;

private:
    float m_Time = 0;
    bool m_MuteInSoundGroup = false;
    bool m_Loop = false;
    int m_Priority = 0;
    float m_VolumeInSoundGroup = 1;
    float m_FadeInSeconds = 0;
    float m_Pitch = 1;
    float m_PanStereo = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 100;
    float m_DopplerLevel = 1;
    bool m_Referenced = false;
};

}  // namespace Loomkit

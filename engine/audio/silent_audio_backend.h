#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing but keeps the same channel state as a device would (headless, tests, no device),
// and the names of the last clips it was asked to sound on an unmuted channel, in order, for
// those who listen in tests (a muted channel plays on, but nobody hears it).
class SilentAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    const std::vector<std::string>& Sounded() const { return m_Sounded; }
    void ClearSounded() { m_Sounded.clear(); }

protected:
    void DevicePlay(int channel, const AudioClip& clip, bool /*loop*/,
                    float /*startTime*/) override {
        if (Mute(channel)) return;
        if (m_Sounded.size() == kKept) m_Sounded.erase(m_Sounded.begin());
        m_Sounded.push_back(clip.Name());
    }

private:
    static constexpr std::size_t kKept = 64;
    std::vector<std::string> m_Sounded;
};

}  // namespace engine

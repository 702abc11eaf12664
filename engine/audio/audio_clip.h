#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound asset: 16-bit PCM samples (interleaved when stereo) with its rate.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    // Reads a PCM WAV file (8 or 16 bit, mono or stereo). Throws std::runtime_error naming the
    // file and what is wrong with it.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // The same from bytes already in memory; `source` names them in errors.
    static std::shared_ptr<AudioClip> FromWavBytes(const std::string& name,
                                                   const std::vector<std::uint8_t>& bytes,
                                                   const std::string& source);

    const std::string& Name() const { return m_Name; }
    int Frequency() const { return m_Frequency; }
    int Channels() const { return m_Channels; }
    const std::vector<std::int16_t>& Samples() const { return m_Samples; }
    int SampleFrames() const {
        return static_cast<int>(m_Samples.size() / static_cast<std::size_t>(m_Channels));
    }
    // Length in seconds.
    float Length() const {
        return static_cast<float>(SampleFrames()) / static_cast<float>(m_Frequency);
    }

private:
    std::string m_Name;
    int m_Frequency;
    int m_Channels;
    std::vector<std::int16_t> m_Samples;
};

}  // namespace engine

/*
 * Turns RIFF/WAVE bytes into clips of 16-bit samples. LoadWav reads the whole file and passes it
 * to FromWavBytes, which walks the chunks, remembers what 'fmt ' says and builds the clip at the
 * first 'data' chunk. Malformed input throws a runtime_error that starts with the source, so no
 * partly filled clip is returned.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw std::runtime_error(source + ": " + what);
}

// Little-endian: the hex bytes 44 AC 00 00 give 44100. Nothing is bounds-checked, so callers must
// first make sure all four bytes exist. The casts come before the shifts because a high byte
// shifted by 24 would not fit an int.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels,
                     std::vector<std::int16_t> samples)
    : m_Name(std::move(name)),
      m_Frequency(frequency),
      m_Channels(channels),
      m_Samples(std::move(samples)) {
    // The checks use the members because name has already been moved from.
    if (m_Frequency <= 0)
        throw std::invalid_argument("audio clip '" + m_Name + "': frequency must be positive");
    if (m_Channels != 1 && m_Channels != 2)
        throw std::invalid_argument("audio clip '" + m_Name +
                                    "': only mono and stereo clips are supported");
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "cannot open the file");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // The clip is named by the file stem, "hit" for "sounds/hit.wav", while errors keep the full
    // path.
    return FromWavBytes(std::filesystem::path(path).stem().string(), bytes, path);
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(const std::string& name,
                                                   const std::vector<std::uint8_t>& bytes,
                                                   const std::string& source) {
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        Fail(source, "not a RIFF/WAVE file");
    int format = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; a shorter tail ends the walk. This also keeps body within the
    // file, so the subtraction below cannot wrap.
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body)
            Fail(source, "chunk '" + id + "' runs past the end of the file");
        if (id == "fmt ") {
            // The last field read, the bit depth, ends at byte 16 of the chunk.
            if (size < 16) Fail(source, "the 'fmt ' chunk is too short");
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) Fail(source, "the 'data' chunk comes before 'fmt '");
            if (format != 1)
                Fail(source,
                     "only uncompressed PCM is supported (format " + std::to_string(format) + ")");
            if (channels != 1 && channels != 2)
                Fail(source, "expected 1 or 2 channels, found " + std::to_string(channels));
            if (frequency <= 0) Fail(source, "the sample rate must be positive");
            std::vector<std::int16_t> samples;
            if (bits == 16) {
                // An odd last byte is dropped by the division.
                samples.resize(size / 2);
                for (std::size_t i = 0; i < samples.size(); ++i)
                    samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + i * 2));
            } else if (bits == 8) {
                samples.resize(size);
                // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
                // becomes 32512.
                for (std::size_t i = 0; i < size; ++i)
                    samples[i] =
                        static_cast<std::int16_t>((static_cast<int>(bytes[body + i]) - 128) * 256);
            } else {
                Fail(source, "expected 8 or 16 bits per sample, found " + std::to_string(bits));
            }
            // Cuts an incomplete last frame: 5 stereo samples become 4. The channel check above
            // rules out a modulo by zero.
            samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
            return std::make_shared<AudioClip>(name, frequency, channels, std::move(samples));
        }
        // Chunks are padded to even length, so a 5-byte body is followed by one skipped byte. If
        // that pad is absent at the end of the file, the loop condition simply fails.
        at = body + size + (size & 1);
    }
    Fail(source, "no 'data' chunk");
}

}  // namespace engine

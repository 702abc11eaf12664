/*
 * Plays clips through SDL2_mixer. Open starts SDL audio and the device, and DevicePlay then
 * converts a clip to the device format, wraps the bytes in a chunk and starts it on the channel.
 * Converted sounds are kept per clip in Impl, and chunks point into them without owning them. Impl
 * is created only after the device is open, because its destructor closes it.
 */
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Samples converted to the device format, kept per clip.
struct DeviceSound {
    std::vector<Uint8> bytes;
    int frameBytes = 4;
    int frequency = 44100;
};

}  // namespace

struct SdlMixerAudioBackend::Impl {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // An unordered_map keeps its elements in place when it grows, so pointers from Convert and the
    // chunks' views survive later insertions.
    std::unordered_map<const AudioClip*, DeviceSound> sounds;
    std::unordered_map<int, Mix_Chunk*>
        playing;  // the chunk each channel plays (views into `sounds`)

    // Playback halts before the chunks are freed, and they are freed while the mixer is still
    // open.
    ~Impl() {
        Mix_HaltChannel(-1);
        for (auto& [channel, chunk] : playing) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        QuitAudio();
    }

    // Shuts SDL down entirely once nothing else uses it, which also frees what SDL set up
    // for itself (its D-Bus connection among others).
    static void QuitAudio() {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    // Returns the stored conversion or makes one; on failure it returns nullptr and stores
    // nothing, so a later play tries again.
    const DeviceSound* Convert(const AudioClip& clip) {
        auto found = sounds.find(&clip);
        if (found != sounds.end()) return &found->second;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                              clip.Frequency(), format, static_cast<Uint8>(channels),
                              frequency) < 0)
            return nullptr;
        DeviceSound sound;
        const std::size_t inBytes = clip.Samples().size() * sizeof(std::int16_t);
        // SDL converts in place and may need more room than the input on the way: 1000 bytes with
        // len_mult 4 get a 4000-byte buffer, cut to the real length afterwards.
        sound.bytes.resize(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(sound.bytes.data(), clip.Samples().data(), inBytes);
        cvt.len = static_cast<int>(inBytes);
        cvt.buf = sound.bytes.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
        sound.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
        sound.frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        sound.frequency = frequency;
        return &sounds.emplace(&clip, std::move(sound)).first->second;
    }

    // The channel must be halted before its chunk is freed, or the mixer could still read it;
    // erasing the entry prevents a second free.
    void Release(int channel) {
        auto found = playing.find(channel);
        if (found == playing.end()) return;
        Mix_HaltChannel(channel);
        Mix_FreeChunk(found->second);
        playing.erase(found);
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        Impl::QuitAudio();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // No Impl exists yet to undo the subsystem start, so it is done here.
        Impl::QuitAudio();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The device may differ from what was requested, and Convert needs the actual values.
    Mix_QuerySpec(&impl->frequency, &impl->format, &impl->channels);
    Mix_AllocateChannels(0);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(std::move(impl)));
}

void SdlMixerAudioBackend::DeviceOpen(int channel) {
    // The argument -1 only asks for the count; opening channel 3 when three exist raises it to 4.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    Mix_Volume(channel, MIX_MAX_VOLUME);
}

void SdlMixerAudioBackend::DevicePlay(int channel, const AudioClip& clip, bool loop,
                                      float startTime) {
    m_Impl->Release(channel);
    const DeviceSound* sound = m_Impl->Convert(clip);
    if (!sound || sound->bytes.empty()) return;
    // The time is cut to whole frames before scaling to bytes, so playback starts on a frame
    // boundary: 0.5 s at 44100 Hz with 4-byte frames gives 22050 * 4 = 88200.
    std::size_t offset =
        static_cast<std::size_t>(startTime * static_cast<float>(sound->frequency)) *
        static_cast<std::size_t>(sound->frameBytes);
    offset = std::min(offset, sound->bytes.size());
    if (offset == sound->bytes.size()) return;
    // QuickLoad views the converted bytes without copying; freeing the chunk leaves them alone.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(sound->bytes.data() + offset),
                                         static_cast<Uint32>(sound->bytes.size() - offset));
    if (!chunk) return;
    m_Impl->playing[channel] = chunk;
    // The last argument counts repeats: -1 goes on until halted, 0 plays once.
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlMixerAudioBackend::DeviceStop(int channel) { m_Impl->Release(channel); }

void SdlMixerAudioBackend::DevicePause(int channel, bool paused) {
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlMixerAudioBackend::DeviceVolume(int channel, float volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90, not 89.
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine

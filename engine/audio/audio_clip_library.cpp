#include "engine/audio/audio_clip_library.h"

#include <cstdlib>
#include <map>
#include <utility>

namespace engine {

namespace {

struct Library {
    std::string root;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

Library& State() {
    static Library library;
    return library;
}

}  // namespace

void AudioClipLibrary::SetRoot(std::string folder) {
    State().root = std::move(folder);
    State().clips.clear();
}

std::string AudioClipLibrary::Root() {
    if (!State().root.empty()) return State().root;
    const char* assets = std::getenv("SALON_ASSETS");
    return assets && *assets ? assets : "assets";
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view path) {
    auto& clips = State().clips;
    if (auto found = clips.find(path); found != clips.end()) return found->second;
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(Root() + "/" + std::string(path) + ".wav");
    clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClipLibrary::Clear() { State().clips.clear(); }

}  // namespace engine

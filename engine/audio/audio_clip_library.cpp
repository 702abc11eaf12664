#include "engine/audio/audio_clip_library.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/resources.h"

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
    return State().root.empty() ? Resources::Root() : State().root;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view path) {
    auto& clips = State().clips;
    if (auto found = clips.find(path); found != clips.end()) return found->second;
    // Paths come from table data: AssetPath refuses any that would leave the assets folder.
    const std::string file = AssetPath::Under(Root(), std::string(path) + ".wav").string();
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(file);
    clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClipLibrary::Clear() { State().clips.clear(); }

}  // namespace engine

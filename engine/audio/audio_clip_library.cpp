/*
 * Finds sound clips by asset path, reading each WAV file on the first request and answering later
 * ones from a map that lives with the folder in one function-local static.
 */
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

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

void AudioClipLibrary::SetRoot(std::string folder) {
    TheLibrary().root = std::move(folder);
    // Keys leave out the folder, so entries loaded from the old one would answer for the new one.
    TheLibrary().clips.clear();
}

std::string AudioClipLibrary::Root() {
    return TheLibrary().root.empty() ? Resources::Root() : TheLibrary().root;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view path) {
    auto& clips = TheLibrary().clips;
    if (auto found = clips.find(path); found != clips.end()) return found->second;
    // Paths come from table data: AssetPath refuses any that would leave the assets folder.
    const std::string file = AssetPath::Under(Root(), std::string(path) + ".wav").string();
    // LoadWav throws before the map is touched, so a failed load leaves no entry and the next call
    // reads the file again.
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(file);
    clips.emplace(std::string(path), clip);
    return clip;
}

void AudioClipLibrary::Clear() { TheLibrary().clips.clear(); }

}  // namespace engine

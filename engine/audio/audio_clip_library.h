#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Sound clips by asset path without extension ("Sounds/btnClick" reads Sounds/btnClick.wav
// under the assets folder), loaded once and shared.
class AudioClipLibrary {
public:
    // Folder the paths start from; by default the assets folder of Resources.
    static void SetRoot(std::string folder);
    static std::string Root();
    // Throws std::runtime_error naming the file when it is missing or not a WAV clip, and
    // std::invalid_argument for a path that is absolute or climbs out of the folder.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void Clear();
};

}  // namespace engine

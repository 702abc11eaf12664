#pragma once

#include "engine/assets/text_asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Files of the assets folder by path, without extension as game code names them
// ("Config/LevelConfig" finds Config/LevelConfig.json). Loaded once and kept.
// The folder is "assets" next to the executable unless set (--assets DIR).
class Resources {
public:
    static void SetRoot(const std::string& directory);
    static const std::string& Root();
    // The assets folder next to the running executable.
    static std::string DefaultRoot();

    // nullptr (with a warning) when there is no such file.
    static const TextAsset* Load(std::string_view path);
    // Every file under folder (and its subfolders), in file-name order of their paths.
    static std::vector<const TextAsset*> LoadAll(std::string_view folder);
    // The template at path built into a held object tree (never awake, never updated);
    // clone it with Object::Instantiate. Throws TemplateError when it is malformed and
    // std::runtime_error when the file is missing.
    static GameObject* LoadTemplate(std::string_view path);
    // Drops every loaded asset and template.
    static void UnloadAll();
};

}  // namespace engine

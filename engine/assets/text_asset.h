#pragma once

#include <string>

namespace engine {

// A file of the assets folder as loaded by Resources: its name (file name without
// extension), its path under the assets folder and its bytes.
struct TextAsset {
    std::string name;
    std::string path;
    std::string text;
};

}  // namespace engine

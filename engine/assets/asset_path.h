#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Asset paths come from data files, so they are checked before touching the disk: relative,
// '/'-separated, without "." or ".." parts, never leaving the assets folder.
class AssetPath {
public:
    // The normalised path ("Config/LevelConfig"); throws std::invalid_argument naming the
    // path when it is empty, absolute or climbs out.
    static std::string Normalise(std::string_view path);
    static std::filesystem::path Under(const std::filesystem::path& root, std::string_view path);
};

}  // namespace engine

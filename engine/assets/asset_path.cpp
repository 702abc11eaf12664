/*
 * Cleans an asset path part by part and joins it to a root folder; Under goes through Normalise,
 * so a path that breaks the rules throws before any file path is formed.
 */
#include "engine/assets/asset_path.h"

#include <stdexcept>

namespace engine {

std::string AssetPath::Normalise(std::string_view path) {
    const std::string original(path);
    if (path.empty()) throw std::invalid_argument("asset path is empty");
    if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        throw std::invalid_argument("asset path '" + original + "' must be relative and use '/'");
    std::string result;
    // Each turn cuts one part off the front and drops empty ones: "Config//Level/" gives
    // "Config/Level". Without a further slash the rest becomes empty, which ends the loop.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        if (part == "." || part == "..")
            throw std::invalid_argument("asset path '" + original +
                                        "' may not contain '.' or '..'");
        if (!result.empty()) result += '/';
        result += part;
    }
    if (result.empty()) throw std::invalid_argument("asset path '" + original + "' names no file");
    return result;
}

std::filesystem::path AssetPath::Under(const std::filesystem::path& root, std::string_view path) {
    return root / Normalise(path);
}

}  // namespace engine

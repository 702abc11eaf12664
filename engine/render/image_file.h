#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// PNG files in and out (SDL2_image).
class ImageFile {
public:
    // Null with an error logged (naming the file) when it cannot be read.
    static std::unique_ptr<Texture> LoadPng(const std::string& path);
    // Top-down RGBA rows; false with an error logged when the file cannot be written.
    static bool SavePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine

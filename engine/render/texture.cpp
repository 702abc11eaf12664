#include "engine/render/texture.h"

#include "engine/render/renderer.h"

namespace engine {

Texture::Texture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Texture::~Texture() {
    if (gpuHandle_ != 0 && Renderer::Current() != nullptr)
        Renderer::Current()->ReleaseTexture(gpuHandle_);
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    ++version_;
    return pixels_;
}

void Texture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    ++version_;
}

}  // namespace engine

/*
 * Holds a texture's RGBA8 bytes in one buffer of width * height * 4 and raises m_Version on edits
 * and resizes.
 */
#include "engine/render/texture.h"

#include "engine/render/renderer.h"

namespace engine {

Texture::Texture(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : m_Width(width), m_Height(height), m_Pixels(std::move(rgba)) {
    // Pads short input with zeros and cuts long input, so a 2x2 texture holds 16 bytes whatever
    // was passed.
    m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Texture::~Texture() {
    if (m_GpuHandle != 0 && Renderer::Current() != nullptr)
        Renderer::Current()->ReleaseTexture(m_GpuHandle);
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    // Counts as changed on the call itself, so take the reference again for later edits.
    ++m_Version;
    return m_Pixels;
}

void Texture::Resize(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    ++m_Version;
}

}  // namespace engine

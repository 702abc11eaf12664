/*
 * Keeps a render texture's size at 1 x 1 or more, and on destruction has the current renderer free
 * its GPU objects, if both exist.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_Width(std::max(1, width)),
      m_Height(std::max(1, height)),
      m_DepthBits(depthBits),
      m_Format(format) {}

RenderTexture::~RenderTexture() {
    if (Renderer* renderer = Renderer::Current(); renderer != nullptr && m_Framebuffer != 0)
        renderer->ReleaseRenderTexture(*this);
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

enum class RenderTextureFormat { R8, RGBA32 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A texture a camera draws into instead of the screen (a projector's shadow map, say). Its GPU
// framebuffer is made the first time it is drawn into and goes with it.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int DepthBits() const { return m_DepthBits; }
    RenderTextureFormat Format() const { return m_Format; }
    const std::string& Name() const { return m_Name; }
    void Name(std::string name) { m_Name = std::move(name); }
    int AntiAliasing() const { return m_AntiAliasing; }
    void AntiAliasing(int samples) { m_AntiAliasing = samples > 0 ? samples : 1; }
    FilterMode Filter() const { return m_Filter; }
    void Filter(FilterMode mode) { m_Filter = mode; }
    TextureWrapMode Wrap() const { return m_Wrap; }
    void Wrap(TextureWrapMode mode) { m_Wrap = mode; }

    // The renderer's handles (0 until first drawn into).
    unsigned FramebufferHandle() const { return m_Framebuffer; }
    unsigned TextureHandle() const { return m_Texture; }
    void GpuHandles(unsigned framebuffer, unsigned texture) const {
        m_Framebuffer = framebuffer;
        m_Texture = texture;
    }

private:
    int m_Width;
    int m_Height;
    int m_DepthBits;
    RenderTextureFormat m_Format;
    std::string m_Name;
    int m_AntiAliasing = 1;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Repeat;
    mutable unsigned m_Framebuffer = 0;
    mutable unsigned m_Texture = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels kept on the CPU; the renderer uploads them on first use and again after
// a change. Headless runs never upload, so sprites and text measure without a GL context.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height);
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    std::vector<std::uint8_t>& MutablePixels();
    void Resize(int width, int height);
    // Bilinear sampling (photos, sliced panels); off gives crisp pixel art.
    bool Smooth() const { return m_Smooth; }
    void Smooth(bool smooth) { m_Smooth = smooth; }

    const std::string& Name() const { return m_Name; }
    void Name(std::string name) { m_Name = std::move(name); }

    // Bumped on every pixel change so the renderer knows to upload again.
    std::uint64_t Version() const { return m_Version; }

    // GPU-side handle, owned by the renderer.
    unsigned GpuHandle() const { return m_GpuHandle; }
    std::uint64_t GpuVersion() const { return m_GpuVersion; }
    void GpuHandle(unsigned handle, std::uint64_t version) const {
        m_GpuHandle = handle;
        m_GpuVersion = version;
    }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
    bool m_Smooth = true;
    std::string m_Name;
    std::uint64_t m_Version = 1;
    mutable unsigned m_GpuHandle = 0;
    mutable std::uint64_t m_GpuVersion = 0;
};

}  // namespace engine

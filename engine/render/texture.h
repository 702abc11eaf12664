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

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& MutablePixels();
    void Resize(int width, int height);
    // Bilinear sampling (photos, sliced panels); off gives crisp pixel art.
    bool Smooth() const { return smooth_; }
    void Smooth(bool smooth) { smooth_ = smooth; }

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

    // Bumped on every pixel change so the renderer knows to upload again.
    std::uint64_t Version() const { return version_; }

    // GPU-side handle, owned by the renderer.
    unsigned GpuHandle() const { return gpuHandle_; }
    std::uint64_t GpuVersion() const { return gpuVersion_; }
    void GpuHandle(unsigned handle, std::uint64_t version) const {
        gpuHandle_ = handle;
        gpuVersion_ = version;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    bool smooth_ = true;
    std::string name_;
    std::uint64_t version_ = 1;
    mutable unsigned gpuHandle_ = 0;
    mutable std::uint64_t gpuVersion_ = 0;
};

}  // namespace engine

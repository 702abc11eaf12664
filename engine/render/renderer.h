#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/primitive_mesh.h"

namespace engine {

class RenderTexture;
class Texture;

// Column-major 4 x 4 matrix as OpenGL reads it.
using RenderMatrix = std::array<float, 16>;

struct RenderColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// One vertex of UI geometry, already in world space; drawn as triangle lists.
struct UiVertex {
    float position[3];
    float uv[2];
    float color[4];
};

// The OpenGL 3.3 drawing backend. Exists only while a GL context is current; headless
// runs never create one, so everything that draws checks Renderer::Current() first.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    // Compiles the shaders and builds the primitive meshes; false (with an error logged)
    // when the context lacks what is needed. Becomes Current() on success.
    bool Initialize();

    void BeginFrame(int framebufferWidth, int framebufferHeight);
    // Draw calls issued since the renderer was made.
    long long DrawCalls() const;
    // The GL renderer's own name ("llvmpipe ..." for software drawing).
    std::string DeviceName() const;
    int FramebufferWidth() const;
    int FramebufferHeight() const;
    void SetViewport(int x, int y, int width, int height);
    void ClearColorAndDepth(RenderColor color);
    void ClearDepth();

    void SetViewProjection(const RenderMatrix& view, const RenderMatrix& projection);
    void SetLight(const std::array<float, 3>& directionToLight, RenderColor light,
                  RenderColor ambient);

    void DrawMesh(PrimitiveType type, const RenderMatrix& model, RenderColor color,
                  const Texture* texture);
    // A soft dark disc on the ground: `model` maps the unit quad (XY plane) into place.
    void DrawBlobShadow(const RenderMatrix& model, float opacity);
    void DrawUi(const std::vector<UiVertex>& triangles, const Texture* texture, bool depthTest);

    // Draws into the texture (made on first use) until EndTarget; the viewport is its size.
    void BeginTarget(const RenderTexture& target);
    void EndTarget();
    // Darkens the mesh where the projector (world to its clip space) throws the lit texels of
    // `shadow`, by strength at most; nothing outside the projector's box.
    void DrawProjected(PrimitiveType type, const RenderMatrix& model,
                       const RenderMatrix& projectorViewProjection, const RenderTexture& shadow,
                       float strength);

    void ReleaseTexture(unsigned handle);
    void ReleaseRenderTexture(const RenderTexture& texture);
    // The framebuffer as top-down RGBA rows.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine

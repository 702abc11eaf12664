#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Looks along its transform's forward (+Z), left-handed. Screen points are pixels from the
// bottom-left corner with z the distance in front of the camera; the viewport rect is in
// 0..1 of the screen.
class Camera final : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled, active camera tagged "MainCamera", else null.
    static Camera* Main();
    // Every enabled, active camera, ordered by depth (then creation).
    static std::vector<Camera*> AllCameras();
    static void AllCameras(std::vector<Camera*>& out);

    bool Orthographic() const { return m_Orthographic; }
    void Orthographic(bool value) { m_Orthographic = value; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void OrthographicSize(float value) { m_OrthographicSize = value; }
    float FieldOfView() const { return m_FieldOfView; }
    void FieldOfView(float value) { m_FieldOfView = value; }
    float NearClipPlane() const { return m_NearClipPlane; }
    void NearClipPlane(float value) { m_NearClipPlane = value; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void FarClipPlane(float value) { m_FarClipPlane = value; }
    float Depth() const { return m_Depth; }
    void Depth(float value) { m_Depth = value; }
    int CullingMask() const { return m_CullingMask; }
    void CullingMask(int mask) { m_CullingMask = mask; }
    bool Culls(int layer) const {
        return layer >= 0 && layer < 32 && (m_CullingMask & (1 << layer)) != 0;
    }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void ClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void BackgroundColor(Color color) { m_BackgroundColor = color; }
    Rect ViewportRect() const { return m_Rect; }
    void ViewportRect(Rect rect) { m_Rect = rect; }
    // Draws into this texture instead of the screen while set (its size is the viewport).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void TargetTexture(std::shared_ptr<RenderTexture> texture) {
        m_TargetTexture = std::move(texture);
    }
    // Draws every mesh with the replacement shader: the built-in one draws each shape in flat
    // white (a silhouette), whatever the name; the tag is kept for what asks.
    void SetReplacementShader(std::string shader, std::string tag) {
        m_ReplacementShader = std::move(shader);
        m_ReplacementTag = std::move(tag);
    }
    void ResetReplacementShader() { m_ReplacementShader.clear(), m_ReplacementTag.clear(); }
    const std::string& ReplacementShader() const { return m_ReplacementShader; }
    const std::string& ReplacementTag() const { return m_ReplacementTag; }

    // The camera's part of the screen, in pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Right-handed camera space looking down -Z, as OpenGL expects.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World size of one screen pixel at `distance` in front of the camera.
    float WorldUnitsPerPixel(float distance) const;

private:
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    float m_Depth = 0.0f;
    int m_CullingMask = ~0;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect m_Rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_TargetTexture;
    std::string m_ReplacementShader;
    std::string m_ReplacementTag;
};

}  // namespace engine

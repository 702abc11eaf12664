#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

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

    bool Orthographic() const { return orthographic_; }
    void Orthographic(bool value) { orthographic_ = value; }
    float OrthographicSize() const { return orthographicSize_; }
    void OrthographicSize(float value) { orthographicSize_ = value; }
    float FieldOfView() const { return fieldOfView_; }
    void FieldOfView(float value) { fieldOfView_ = value; }
    float NearClipPlane() const { return nearClipPlane_; }
    void NearClipPlane(float value) { nearClipPlane_ = value; }
    float FarClipPlane() const { return farClipPlane_; }
    void FarClipPlane(float value) { farClipPlane_ = value; }
    float Depth() const { return depth_; }
    void Depth(float value) { depth_ = value; }
    int CullingMask() const { return cullingMask_; }
    void CullingMask(int mask) { cullingMask_ = mask; }
    bool Culls(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0;
    }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void ClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return backgroundColor_; }
    void BackgroundColor(Color color) { backgroundColor_ = color; }
    Rect ViewportRect() const { return rect_; }
    void ViewportRect(Rect rect) { rect_ = rect; }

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
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine

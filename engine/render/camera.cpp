/*
 * Keeps a list of all live cameras and converts points between world, viewport and screen. The
 * list is in creation order, which decides both the main camera and ties in depth. Conversions
 * build on each other: the pixel rect gives the aspect, the aspect shapes the projection, and
 * screen points are viewport points scaled into the pixel rect. Matrices are computed anew on each
 * call, so a moved transform or resized target takes effect at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

// Holds plain pointers without owning them; the constructors add and the destructor removes, so no
// entry outlives its camera.
std::vector<Camera*>& TheCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Takes the full vertical angle in degrees: 60 gives tan(30°), about 0.577.
float TanHalfFov(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

Camera::Camera() { TheCameras().push_back(this); }
// Written out because a copy must also register itself. A new field has to be added here by hand,
// or copies silently get its default. The target texture is shared, not duplicated.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      m_Orthographic(other.m_Orthographic),
      m_OrthographicSize(other.m_OrthographicSize),
      m_FieldOfView(other.m_FieldOfView),
      m_NearClipPlane(other.m_NearClipPlane),
      m_FarClipPlane(other.m_FarClipPlane),
      m_Depth(other.m_Depth),
      m_CullingMask(other.m_CullingMask),
      m_ClearFlags(other.m_ClearFlags),
      m_BackgroundColor(other.m_BackgroundColor),
      m_Rect(other.m_Rect),
      m_TargetTexture(other.m_TargetTexture),
      m_ReplacementShader(other.m_ReplacementShader),
      m_ReplacementTag(other.m_ReplacementTag) {
    TheCameras().push_back(this);
}

Camera::~Camera() { std::erase(TheCameras(), this); }

Camera* Camera::Main() {
    // Creation order decides here; depth plays no part.
    for (Camera* camera : TheCameras())
        if (camera->IsActiveAndEnabled() && camera->GetGameObject()->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> live;
    AllCameras(live);
    return live;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* camera : TheCameras())
        if (camera->IsActiveAndEnabled()) out.push_back(camera);
    // Insertion sort: stable without a scratch buffer.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->m_Depth > out[j]->m_Depth; --j)
            std::swap(out[j - 1], out[j]);
}

Rect Camera::PixelRect() const {
    const auto w = static_cast<float>(m_TargetTexture ? m_TargetTexture->Width() : Screen::Width());
    const auto h =
        static_cast<float>(m_TargetTexture ? m_TargetTexture->Height() : Screen::Height());
    // Clamps edges rather than position and size, so a rect hanging off the screen is cut, not
    // shifted: edges -0.25 and 0.75 on 800 pixels give 0 to 600.
    const float x0 = std::clamp(m_Rect.XMin(), 0.0f, 1.0f),
                x1 = std::clamp(m_Rect.XMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(m_Rect.YMin(), 0.0f, 1.0f),
                y1 = std::clamp(m_Rect.YMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::PixelWidth() const {
    return std::max(1, static_cast<int>(std::lround(PixelRect().width)));
}
int Camera::PixelHeight() const {
    // At least 1, because Aspect and WorldUnitsPerPixel divide by it.
    return std::max(1, static_cast<int>(std::lround(PixelRect().height)));
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // Unit scale keeps the object's own scale from distorting the view.
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one());
    // The flip turns forward +Z into -Z: a point 5 units ahead ends up at z = -5.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (m_Orthographic) {
        // The size is half the visible height: 5 with an aspect of 2 shows 10 units by 20.
        const float h = m_OrthographicSize, w = m_OrthographicSize * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, m_NearClipPlane, m_FarClipPlane);
    }
    return Matrix4x4::Perspective(m_FieldOfView, Aspect(), m_NearClipPlane, m_FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1 and negates z back into a distance, which is negative for points behind
    // the camera.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    const float distance = viewport.z;
    // Undoes the projection by hand from the distance. With a 90° field, aspect 2 and viewport (1,
    // 0.5, 10), the half height is 10 and the view point (20, 0, -10). In perspective, distance 0
    // puts every point at the camera.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : distance * TanHalfFov(m_FieldOfView);
    const Vector3 view{ndcX * halfHeight * Aspect(), ndcY * halfHeight, -distance};
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // The same unrounded rect as in WorldToScreenPoint, so the two undo each other.
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint(
        {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z});
}

float Camera::WorldUnitsPerPixel(float distance) const {
    // An orthographic camera ignores the distance: size 5 over 1000 pixels is 0.01 units each.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : distance * TanHalfFov(m_FieldOfView);
    return 2.0f * halfHeight / static_cast<float>(PixelHeight());
}

}  // namespace engine

/*
 * Converts screen points into the plane of a rect and tests whether they fall inside it. The hit
 * test builds on the local-point conversion, which casts a ray at the rect's plane when there is a
 * camera and solves the rect's matrix directly when there is none. Nothing is kept between calls,
 * and an output parameter is written only when the conversion returns true.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    Vector3 origin{screenPoint.x, screenPoint.y, -100.0f};
    Vector3 direction = Vector3::forward();
    if (camera != nullptr) {
        origin =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane()});
        // Orthographic rays all run along the camera's forward axis; perspective rays fan out from
        // its position through the near-plane point.
        direction = camera->Orthographic()
                        ? camera->GetTransform()->Forward()
                        : (origin - camera->GetTransform()->Position()).Normalized();
    }
    const Transform* t = rect.GetTransform();
    const Vector3 normal = t->Rotation() * Vector3::back();
    const float facing = Vector3::Dot(direction, normal);
    // A ray nearly parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(facing) < 1e-6f) return false;
    // With the origin at z = -100, a plane at z = 0 and normal (0, 0, -1), this is -100 / -1 =
    // 100. A negative distance is accepted too, so a plane behind the origin still yields a point.
    const float distance = Vector3::Dot(t->Position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    if (camera == nullptr) {
        // Screen space is world space and the ray runs along z: only the x and y rows of
        // the rect's matrix matter, a 2 x 2 system.
        const Matrix4x4& m = rect.GetTransform()->LocalToWorldMatrix();
        const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
        // Cramer's rule on the 2 x 2 system. With scale 2 and translation (10, 20), det is 4, and
        // screen point (14, 26) gives px = 4, py = 6 and the local point (2, 3).
        const float det = a * d - b * c;
        // The determinant vanishes when the rect is scaled to nothing or seen edge-on, where no
        // single local point matches.
        if (std::fabs(det) < 1e-12f) return false;
        const float px = screenPoint.x - m(0, 3), py = screenPoint.y - m(1, 3);
        localPoint = {(d * px - b * py) / det, (a * py - c * px) / det};
        return true;
    }
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.GetTransform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    // All four edges count as inside, so two rects that share an edge both contain a point on it.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace engine

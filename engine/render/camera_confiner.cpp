/*
 * Slides a camera position along its view's right and up axes until an orthographic view lies over
 * a world-space box. Confine projects the box onto each axis and asks Shift for the move along it.
 * Enabled confiners share one list, ordered by when they were enabled, and Active reads its back.
 */
#include "engine/render/camera_confiner.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<CameraConfiner*>& Confiners() {
    static std::vector<CameraConfiner*> confiners;
    return confiners;
}

// The box's extent along one screen axis.
struct Span {
    float low;
    float high;
};

Span Project(Vector3 min, Vector3 max, Vector3 axis) {
    Span span{0.f, 0.f};
    // The bits of corner choose max or min for x, y and z: corner 5 is max.x, min.y, max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        const float along = Vector3::Dot(point, axis);
        span.low = corner == 0 ? along : std::min(span.low, along);
        span.high = corner == 0 ? along : std::max(span.high, along);
    }
    return span;
}

// How far the view's centre at `at`, `half` wide either side, must move to stay inside.
float Shift(Span span, float at, float half) {
    // Must come before the clamp, whose low bound may not exceed its high one. For a span of 0 to
    // 10 and at 9, half 3 gives 7 - 9 = -2, and half 6 centres with 5 - 9 = -4.
    if (span.high - span.low <= 2.f * half) return (span.low + span.high) * 0.5f - at;
    return std::clamp(at, span.low + half, span.high - half) - at;
}

}  // namespace

CameraConfiner::CameraConfiner(const CameraConfiner& other)
    : Behaviour(other), m_Min(other.m_Min), m_Max(other.m_Max) {}

CameraConfiner::~CameraConfiner() { std::erase(Confiners(), this); }

CameraConfiner* CameraConfiner::Active() {
    return Confiners().empty() ? nullptr : Confiners().back();
}

void CameraConfiner::OnEnable() {
    // Erasing first keeps one entry per confiner and moves a re-enabled one to the back.
    std::erase(Confiners(), this);
    Confiners().push_back(this);
}

void CameraConfiner::OnDisable() { std::erase(Confiners(), this); }

Vector3 CameraConfiner::Confine(Vector3 position, Quaternion rotation, float orthographicSize,
                                float aspect) const {
    const Vector3 right = rotation * Vector3::right();
    const Vector3 up = rotation * Vector3::up();
    const float across = Shift(Project(m_Min, m_Max, right), Vector3::Dot(position, right),
                               orthographicSize * aspect);
    const float upwards =
        Shift(Project(m_Min, m_Max, up), Vector3::Dot(position, up), orthographicSize);
    return position + right * across + up * upwards;
}

}  // namespace engine

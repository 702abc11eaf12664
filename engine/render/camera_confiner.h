#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Keeps what an orthographic camera shows inside a box of the world (a level's floor, its
// walls and what lies in front): the view is slid along the screen's axes, never turned or
// zoomed, until the box's outline covers it; along an axis where the view is wider than the
// box it is centred on the box. The latest enabled confiner holds; a virtual camera applies it.
class CameraConfiner final : public Behaviour {
public:
    CameraConfiner() = default;
    CameraConfiner(const CameraConfiner& other);
    ~CameraConfiner() override;

    // Opposite corners of the box in world space.
    Vector3 Min() const { return m_Min; }
    void Min(Vector3 corner) { m_Min = corner; }
    Vector3 Max() const { return m_Max; }
    void Max(Vector3 corner) { m_Max = corner; }

    // The enabled confiner, or null.
    static CameraConfiner* Active();
    // Where a camera at `position` with `rotation`, lens `orthographicSize` and `aspect`
    // (width / height) must stand to show only the box.
    Vector3 Confine(Vector3 position, Quaternion rotation, float orthographicSize,
                    float aspect) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 m_Min;
    Vector3 m_Max;
};

}  // namespace engine

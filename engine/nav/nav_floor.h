#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {

// Walkable ground for the next scan: the top of the object's BoxCollider if it has one, else a
// rectangle of Size (x by z) centred on the object.
class NavFloor : public Behaviour {
public:
    NavFloor() = default;
    NavFloor(const NavFloor& other) : Behaviour(other), m_Size(other.m_Size) {}
    ~NavFloor() override;
    Vector3 Size() const { return m_Size; }
    void Size(Vector3 size) { m_Size = size; }
    // World corners of the floor rectangle (y: the floor's height).
    void Bounds(Vector3& min, Vector3& max) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 m_Size{10.0f, 0.0f, 10.0f};
};

}  // namespace engine

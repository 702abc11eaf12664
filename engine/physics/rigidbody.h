#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Marks an object as a moving body for trigger contacts while enabled. Bodies are moved by
// their transform (kinematic); no forces are simulated.
class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsKinematic() const { return m_IsKinematic; }
    void IsKinematic(bool kinematic) { m_IsKinematic = kinematic; }
    bool UseGravity() const { return m_UseGravity; }
    void UseGravity(bool gravity) { m_UseGravity = gravity; }

private:
    bool m_IsKinematic = true;
    bool m_UseGravity = false;
};

}  // namespace engine

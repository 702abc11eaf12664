#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"

namespace engine {

// A volume on a game object, solid or a trigger, taking part in the fixed step while enabled.
// Its layer is its object's layer.
class Collider : public Behaviour {
public:
    ~Collider() override;

    Vector3 Center() const { return m_Center; }
    void Center(Vector3 center) {
        m_Center = center;
        ShapeChanged();
    }
    bool IsTrigger() const { return m_IsTrigger; }
    void IsTrigger(bool trigger) { m_IsTrigger = trigger; }
    int Layer() const;

    // The volume where the object stands now.
    virtual ColliderShape WorldShape() const = 0;
    // The volume as the physics world last measured it.
    const ColliderShape& CachedShape() const { return m_Shape; }
    // Measures the volume again only when the object moved or the sizes changed since.
    const ColliderShape& MeasureShape();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Finishes a shape: world bounds from its type and sizes.
    static void Bound(ColliderShape& shape);
    // Every setter of a size calls it, so the next measure is a real one.
    void ShapeChanged() { m_ShapeStale = true; }

private:
    friend class Physics;
    Vector3 m_Center;
    bool m_IsTrigger = false;
    int m_Order = -1;      // registration order in Physics, -1 while not registered
    bool m_Mover = false;  // a controller or on a Rigidbody object, as of its registration
    bool m_Controller = false;
    ColliderShape m_Shape;
    std::uint64_t m_ShapeVersion = 0;  // the transform's world version m_Shape was measured at
    bool m_ShapeStale = true;
};

}  // namespace engine

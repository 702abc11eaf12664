/*
 * Moves an upright capsule by code, resolving it against solids in x/z only. Move works on a copy
 * of the position: it walks the flat motion in short steps, pushes the copy out after each,
 * settles height against the floor plane and writes the transform once. SimpleMove adds gravity,
 * relying on the grounded flag Move leaves behind.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_overlap.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr int kSolverPasses = 4;

// Push (in x/z) that takes a circle of radius r at p out of the box footprint.
bool PushOutOfBox(const ColliderShape& box, Vector3 p, float r, Vector3& push) {
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    const Vector3 local = inverse * (p - box.center);
    const float cx = std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x);
    const float cz = std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z);
    float dx = local.x - cx, dz = local.z - cz;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d >= r) return false;
    Vector3 localPush;
    if (d > 1e-6f) {
        localPush = Vector3{dx / d, 0.0f, dz / d} * (r - d);
    } else {
        // The centre lies inside the footprint, so leave by the nearer side. With half extents 2
        // and 1, r 0.5 and local (1.5, 0), px is 0.5 and pz is 1, so x moves by 1 to 2.5.
        const float px = box.halfExtents.x - std::abs(local.x);
        const float pz = box.halfExtents.z - std::abs(local.z);
        if (px < pz)
            localPush = Vector3{(local.x >= 0 ? 1.0f : -1.0f) * (px + r), 0.0f, 0.0f};
        else
            localPush = Vector3{0.0f, 0.0f, (local.z >= 0 ? 1.0f : -1.0f) * (pz + r)};
    }
    push = box.rotation * localPush;
    push.y = 0.0f;
    return true;
}

bool PushOutOfCircle(Vector3 centre, float radius, Vector3 p, float r, Vector3& push) {
    float dx = p.x - centre.x, dz = p.z - centre.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float reach = radius + r;
    if (d >= reach) return false;
    if (d < 1e-6f) {
        // Concentric circles give no direction and d cannot be divided by, so a fixed one is used.
        dx = 1.0f;
        dz = 0.0f;
    } else {
        dx /= d;
        dz /= d;
    }
    push = Vector3{dx, 0.0f, dz} * (reach - d);
    return true;
}

}  // namespace

ColliderShape CharacterController::WorldShape() const {
    const Transform& t = *GetTransform();
    ColliderShape s = CapsuleCollider::MakeShape(t, Center(), m_Radius, m_Height, 1);
    return s;
}

bool CharacterController::Depenetrate(Vector3& position) const {
    const float bottom = Bottom(position);
    const float top = bottom + m_Height;
    // Taken once per call, so pushes from several colliders add up from one starting point; Move
    // calls again to see whether more is needed.
    const Vector3 mid{position.x + Center().x, 0.0f, position.z + Center().z};
    bool pushed = false;
    for (const Collider* other : Physics::Solids()) {
        if (other->GetGameObject() == GetGameObject()) continue;
        const ColliderShape& s = other->CachedShape();
        // Heights that only touch are skipped, so a box whose top is exactly at the feet does not
        // push.
        if (s.boundsMax.y <= bottom || s.boundsMin.y >= top) continue;
        Vector3 push;
        bool hit = false;
        switch (s.type) {
            case ColliderShape::Type::Box:
                hit = PushOutOfBox(s, Vector3{mid.x, s.center.y, mid.z}, m_Radius, push);
                break;
            case ColliderShape::Type::Sphere:
            case ColliderShape::Type::Capsule: {
                const Vector3 axisMid = (s.segmentA + s.segmentB) * 0.5f;
                hit = PushOutOfCircle(axisMid, s.radius, mid, m_Radius, push);
                break;
            }
        }
        if (!hit || other->GetTransform()->IsChildOf(GetTransform())) continue;  // its own parts
        position += push;
        pushed = true;
    }
    return pushed;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform& t = *GetTransform();
    const Vector3 start = t.Position();
    Vector3 p = start;
    int flags = CollisionFlagsNone;
    Physics::RefreshSolids();

    const Vector3 flat{motion.x, 0.0f, motion.z};
    const float length = flat.Magnitude();
    // Steps are kept to half the radius so that thin colliders are not jumped: radius 0.5 and
    // length 1 give 4 steps of 0.25. At least one step runs, so zero motion is still pushed out.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(length / std::max(m_Radius * 0.5f, 0.01f))));
    const Vector3 step = flat / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        p += step;
        for (int pass = 0; pass < kSolverPasses; ++pass) {
            if (!Depenetrate(p)) break;
            flags |= CollisionFlagsSides;
        }
    }

    p.y += motion.y;
    const float floor = Physics::FloorHeight();
    // On (or within the skin of) the floor while not rising: stand exactly on it.
    const float gap = Bottom(p) - floor;
    if (gap <= 0.0f || (motion.y <= 0.0f && gap <= m_SkinWidth)) {
        // This is Bottom solved for the position: floor 0, centre y 0 and height 2 give 1.
        p.y = floor - (Center().y - m_Height * 0.5f);
        flags |= CollisionFlagsBelow;
    }
    m_Grounded = (flags & CollisionFlagsBelow) != 0;

    t.Position(p);
    const float dt = Time::DeltaTime();
    // Taken from the distance really covered, so a blocked move reports less than was asked.
    m_Velocity = dt > 0.0f ? (p - start) / dt : Vector3::zero();
    m_Flags = static_cast<CollisionFlags>(flags);
    return m_Flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::DeltaTime();
    // On the ground the fall restarts from zero but still gains one frame of gravity; with gravity
    // downward this keeps motion.y from rising, so the skin check in Move applies.
    if (m_Grounded) m_VerticalSpeed = 0.0f;
    m_VerticalSpeed += Physics::Gravity().y * dt;
    Move(Vector3{speed.x * dt, m_VerticalSpeed * dt, speed.z * dt});
    if (m_Grounded) m_VerticalSpeed = 0.0f;
    return m_Grounded;
}

}  // namespace engine

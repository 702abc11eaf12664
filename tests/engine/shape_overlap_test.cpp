/*
 * Checks the overlap test between pairs of box, sphere and capsule volumes. The fixture's helpers
 * build a real collider on a new object and return its world shape, so the collider's own
 * conversion is exercised too. Each pair is chosen to just touch or just miss, and is tested in
 * both orders.
 */
#include "engine/physics/shape_overlap.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

class ShapeOverlapTest : public ObjectTest {
protected:
    ColliderShape Box(Vector3 at, Vector3 size, float yaw = 0) {
        GameObject* o = GameObject::Create("box");
        o->GetTransform()->Position(at);
        o->GetTransform()->EulerAngles({0, yaw, 0});
        auto* c = o->AddComponent<BoxCollider>();
        // Full edge lengths, not half extents: a size of 2 reaches 1 either side of the centre.
        c->Size(size);
        return c->WorldShape();
    }
    ColliderShape Sphere(Vector3 at, float radius) {
        GameObject* o = GameObject::Create("sphere");
        o->GetTransform()->Position(at);
        auto* c = o->AddComponent<SphereCollider>();
        c->Radius(radius);
        return c->WorldShape();
    }
    // Direction 0 lies along x, 1 stands along y.
    ColliderShape Capsule(Vector3 at, float radius, float height, int direction) {
        GameObject* o = GameObject::Create("capsule");
        o->GetTransform()->Position(at);
        auto* c = o->AddComponent<CapsuleCollider>();
        c->Radius(radius);
        // Height includes the round ends: height 2 with radius 0.5 reaches 1 above and below the
        // centre.
        c->Height(height);
        c->Direction(direction);
        return c->WorldShape();
    }
};

TEST_F(ShapeOverlapTest, PairsOfVolumesTouchExactlyWhenTheyShould) {
    struct Case {
        const char* name;
        ColliderShape a;
        ColliderShape b;
        bool overlaps;
    };
    const ColliderShape unit = Box({0, 0, 0}, {2, 2, 2});
    // Margins are small on purpose. The sphere near an edge is 0.3 * 1.414 = 0.424 from it, beyond
    // its 0.4 radius although the bounds meet. A box turned 45 degrees reaches 1.414 along x, so
    // from 2.3 it gets to 0.886, inside the unit box's face at 1, but from 2.5 only to 1.086.
    // Exact contact counts: the last spheres are 2 apart with radii adding up to 2.
    const Case cases[] = {
        {"sphere reaching a face", unit, Sphere({1.5f, 0, 0}, 0.6f), true},
        {"sphere short of a face", unit, Sphere({1.5f, 0, 0}, 0.4f), false},
        {"sphere near an edge, inside the bounds only", unit, Sphere({1.3f, 1.3f, 0}, 0.4f), false},
        {"turned box corner reaches a sphere", Box({0, 0, 0}, {2, 2, 2}, 45),
         Sphere({1.5f, 0, 0}, 0.1f), true},
        {"turned box corner falls short", Box({0, 0, 0}, {2, 2, 2}, 45), Sphere({1.6f, 0, 0}, 0.1f),
         false},
        {"turned box corner into a box", unit, Box({2.3f, 0, 0}, {2, 2, 2}, 45), true},
        {"turned box corner short of a box", unit, Box({2.5f, 0, 0}, {2, 2, 2}, 45), false},
        {"standing capsule beside a box", unit, Capsule({1.5f, 1, 0}, 0.6f, 3, 1), true},
        {"standing capsule too far", unit, Capsule({1.5f, 1, 0}, 0.4f, 3, 1), false},
        {"lying capsule just above a box", unit, Capsule({0, 1.3f, 0}, 0.25f, 6, 0), false},
        {"lying capsule grazing a box", unit, Capsule({0, 1.3f, 0}, 0.35f, 6, 0), true},
        {"capsules side by side", Capsule({0, 0, 0}, 0.5f, 4, 1), Capsule({0.9f, 1, 0}, 0.5f, 4, 1),
         true},
        {"capsule end above another", Capsule({0, 0, 0}, 0.5f, 2, 1),
         Capsule({0, 2.1f, 0}, 0.5f, 2, 1), false},
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({0, 0, 2}, 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeOverlap::Overlaps(c.a, c.b), c.overlaps) << c.name;
        // The answer must not depend on which shape is passed first.
        EXPECT_EQ(ShapeOverlap::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

}  // namespace
}  // namespace engine

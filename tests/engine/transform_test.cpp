/*
 * Builds small object hierarchies and checks how local and world placement follow from each other.
 * Rig supplies a turned and scaled parent with its child for the placement tests; the others make
 * their own objects. The tests go from conversion and cached world values to reparenting, child
 * order and path lookup, and finally to turning towards a target. Points are compared through
 * ExpectNearPoint, since rotation leaves small rounding errors.
 */
#include "engine/core/transform.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNearPoint(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

using TransformTest = ObjectTest;

// parent at (10,0,0) turned 90 about Y and scaled 2; child at local (1,0,0).
struct Rig {
    Transform* parent;
    Transform* child;
    Rig() {
        parent = GameObject::Create("parent")->GetTransform();
        parent->LocalPosition({10, 0, 0});
        parent->LocalEulerAngles({0, 90, 0});
        parent->LocalScale({2, 2, 2});
        child = GameObject::Create("child", parent)->GetTransform();
        child->LocalPosition({1, 0, 0});
    }
};

TEST_F(TransformTest, WorldFromLocalAndBack) {
    Rig rig;
    // Local +X of a parent turned 90 about Y points to world -Z.
    ExpectNearPoint({10, 0, -2}, rig.child->Position());
    ExpectNearPoint({0, 90, 0}, rig.child->EulerAngles(), 1e-2f);
    ExpectNearPoint({2, 2, 2}, rig.child->LossyScale());
    ExpectNearPoint({1, 0, 0}, rig.parent->InverseTransformPoint(rig.child->Position()));
    ExpectNearPoint(Vector3::right(), rig.child->Forward());

    // World (10,4,0) is (0,4,0) away from the parent; undoing the scale of 2 leaves local (0,2,0).
    rig.child->Position({10, 4, 0});
    ExpectNearPoint({0, 2, 0}, rig.child->LocalPosition());
    rig.child->Rotation(Quaternion::Euler(0, 90, 0));
    ExpectNearPoint({0, 0, 0}, rig.child->LocalEulerAngles(), 1e-2f);

    // Moving the parent moves the cached world placement of the child.
    rig.parent->Position({0, 0, 0});
    // Local (0,2,0) times the parent's scale of 2 gives (0,4,0) once the parent is at the origin.
    ExpectNearPoint({0, 4, 0}, rig.child->Position());
}

TEST_F(TransformTest, ReparentKeepingOrNotKeepingWorldPlacement) {
    // Detaching either keeps the world placement and rewrites the local one, or keeps local
    // (1,0,0) and lets the world placement change.
    struct Case {
        bool worldPositionStays;
        Vector3 position, localPosition, lossyScale;
    } cases[] = {
        {true, {10, 0, -2}, {10, 0, -2}, {2, 2, 2}},
        {false, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldPositionStays);
        Rig rig;
        rig.child->SetParent(nullptr, c.worldPositionStays);
        ExpectNearPoint(c.position, rig.child->Position());
        ExpectNearPoint(c.localPosition, rig.child->LocalPosition());
        ExpectNearPoint(c.lossyScale, rig.child->LossyScale());
        EXPECT_EQ(nullptr, rig.child->Parent());

        rig.child->SetParent(rig.parent, c.worldPositionStays);
        // Both cases end at local (1,0,0): the first by converting world (10,0,-2) back, the
        // second by leaving the local value alone.
        ExpectNearPoint({1, 0, 0}, rig.child->LocalPosition());
        ExpectNearPoint(rig.parent->TransformPoint({1, 0, 0}), rig.child->Position());
    }
}

TEST_F(TransformTest, ChildrenOrderPathsAndCycles) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* a = GameObject::Create("a", root)->GetTransform();
    Transform* b = GameObject::Create("b", root)->GetTransform();
    Transform* c = GameObject::Create("c", a)->GetTransform();
    EXPECT_EQ(c, root->Find("a/c"));
    EXPECT_EQ(nullptr, root->Find("a/missing"));
    // A bare name matches direct children only, and c sits below a.
    EXPECT_EQ(nullptr, root->Find("c"));
    EXPECT_EQ(1, b->SiblingIndex());
    b->SetAsFirstSibling();
    EXPECT_EQ(b, root->GetChild(0));
    EXPECT_EQ(a, root->GetChild(1));
    EXPECT_EQ(nullptr, root->GetChild(5));
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_EQ(root, c->Root());

    root->SetParent(c);  // refused: c is below root
    EXPECT_EQ(nullptr, root->Parent());
    EXPECT_EQ(a, c->Parent());

    GameObject* other = GameObject::Create("other");
    // Only root and other have no parent.
    EXPECT_EQ(2, scene->RootCount());
    other->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(other, scene->GetRootGameObjects()[0]);
    EXPECT_EQ(c->GetGameObject(), GameObject::Find("root/a/c"));
    // Unlike Transform::Find, this search also finds a bare name deeper in the hierarchy.
    EXPECT_EQ(c->GetGameObject(), GameObject::Find("c"));
}

TEST_F(TransformTest, LookAtTurnsForwardToTarget) {
    Transform* t = GameObject::Create("eye")->GetTransform();
    t->Position({1, 0, 1});
    t->LookAt(Vector3{1, 0, 5});
    ExpectNearPoint(Vector3::forward(), t->Forward());
    t->LookAt(Vector3{-3, 0, 1});
    ExpectNearPoint(Vector3::left(), t->Forward());
    // Facing left is reported as 270 degrees about Y, not -90.
    ExpectNearPoint({0, 270, 0}, t->EulerAngles(), 1e-2f);
}

}  // namespace
}  // namespace engine

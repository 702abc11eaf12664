/*
 * Checks that Instantiate copies an object tree so that references within the tree point to the
 * copies, while references to the outside stay as they were. Linker is the probe: it holds one
 * reference of each kind, offers them through VisitReferences, and notes on Awake what it could
 * see. Further tests cover cloning by component, a component that cannot be copied, and weak
 * references after destruction.
 */
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/object_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Holds references inside and outside its own tree; records what it saw on Awake.
class Linker : public Behaviour {
public:
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    Linker* peer = nullptr;
    std::vector<Transform*> path;
    // A weak reference, which reads null once its object is destroyed, unlike the raw pointers
    // above.
    ObjectRef<GameObject> weak;
    int value = 0;
    GameObject* targetOnAwake = nullptr;
    Linker* awakened = nullptr;  // copied along, so a clone shows whether it woke itself

    void Awake() override {
        targetOnAwake = target;
        awakened = this;
    }
    // Hands over the fields themselves, so the visitor can redirect them in a copy. A reference
    // left out here would keep pointing at the original, which is why targetOnAwake and awakened,
    // being mere records, are not listed.
    void VisitReferences(ReferenceVisitor& visit) override {
        visit(target);
        visit(anchor);
        visit(peer);
        visit(path);
        visit(weak);
    }
};

// The deleted copy constructor is what makes a tree containing this component impossible to clone.
class Unclonable : public Component {
public:
    Unclonable() = default;
    Unclonable(const Unclonable&) = delete;
};

using CloneTest = ObjectTest;

TEST_F(CloneTest, DeepCloneRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    root->GetTransform()->Position({1, 2, 3});
    root->Layer(5);
    root->Tag("Player");
    GameObject* arm = GameObject::Create("arm", root->GetTransform());
    GameObject* hand = GameObject::Create("hand", arm->GetTransform());
    // Switched off before its Linker is added, so that neither this Linker nor its copy wakes.
    hand->SetActive(false);
    Linker* a = root->AddComponent<Linker>();
    Linker* b = hand->AddComponent<Linker>();
    a->target = hand;
    a->anchor = arm->GetTransform();
    a->peer = b;
    // One entry inside the tree and one outside, so the list must be remapped entry by entry.
    a->path = {arm->GetTransform(), outside->GetTransform()};
    a->weak = outside;
    a->value = 7;
    b->target = outside;
    // With a->peer this forms a cycle, so no copying order would let both references be set as the
    // copies are made.
    b->peer = a;

    GameObject* copy = Object::Instantiate(root);
    EXPECT_EQ("root(Clone)", copy->Name());
    EXPECT_NE(copy, root);
    EXPECT_EQ(5, copy->Layer());
    EXPECT_EQ("Player", copy->Tag());
    EXPECT_EQ(Vector3(1, 2, 3), copy->GetTransform()->Position());
    Transform* copyArm = copy->GetTransform()->Find("arm");
    Transform* copyHand = copy->GetTransform()->Find("arm/hand");
    ASSERT_NE(nullptr, copyHand);
    EXPECT_FALSE(copyHand->GetGameObject()->ActiveSelf());

    Linker* ca = copy->GetComponent<Linker>();
    Linker* cb = copyHand->GetGameObject()->GetComponent<Linker>();
    ASSERT_NE(nullptr, ca);
    EXPECT_EQ(copyHand->GetGameObject(), ca->target);
    EXPECT_EQ(copyArm, ca->anchor);
    EXPECT_EQ(cb, ca->peer);
    EXPECT_EQ((std::vector<Transform*>{copyArm, outside->GetTransform()}), ca->path);
    EXPECT_EQ(outside, ca->weak.Get());
    EXPECT_EQ(7, ca->value);
    EXPECT_EQ(outside, cb->target);
    EXPECT_EQ(ca, cb->peer);
    // The copy wakes only once it is complete and its references point into it.
    EXPECT_EQ(copyHand->GetGameObject(), ca->targetOnAwake);
    // A copied value would name the original here, so this proves that the clone ran its own
    // Awake.
    EXPECT_EQ(ca, ca->awakened);
    EXPECT_NE(cb, cb->awakened);  // its object is inactive
    // The original is untouched.
    EXPECT_EQ(hand, a->target);
    EXPECT_EQ(b, a->peer);
}

TEST_F(CloneTest, CloningAComponentReturnsItsCounterpartUnderTheParent) {
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform()->Position({10, 0, 0});
    GameObject* original = GameObject::Create("item");
    original->GetTransform()->LocalPosition({1, 0, 0});
    Linker* linker = original->AddComponent<Linker>();
    Linker* copy = Object::Instantiate(linker, holder->GetTransform());
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(linker, copy);
    EXPECT_EQ(holder->GetTransform(), copy->GetTransform()->Parent());
    // The item keeps its local position under the new parent: 10 + 1 = 11.
    EXPECT_EQ(Vector3(11, 0, 0), copy->GetTransform()->Position());

    GameObject* placed =
        Object::Instantiate(original, Vector3{0, 5, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Vector3(0, 5, 0), placed->GetTransform()->Position());
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_EQ(Vector3::right(), placed->GetTransform()->Forward());
}

TEST_F(CloneTest, UncopyableComponentIsReportedBeforeAnythingIsBuilt) {
    GameObject* original = GameObject::Create("machine");
    // The component sits on a child, so the check has to cover the whole tree and the message must
    // name the part, not the root.
    GameObject::Create("part", original->GetTransform())->AddComponent<Unclonable>();
    const std::size_t before = scene->ObjectCount();
    try {
        Object::Instantiate(original);
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("Unclonable"));
        EXPECT_NE(std::string::npos, std::string(error.what()).find("'part'"));
    }
    // An unchanged count shows that no half-built copy was left in the scene.
    EXPECT_EQ(before, scene->ObjectCount());
}

TEST_F(CloneTest, ObjectRefReadsNullOnceDestroyed) {
    GameObject* object = GameObject::Create("o");
    Linker* linker = object->AddComponent<Linker>();
    ObjectRef<Linker> ref(linker);
    EXPECT_EQ(linker, ref.Get());
    // Destroying the object destroys its components too. From here on the raw linker pointer must
    // not be used, only the reference.
    Object::DestroyImmediate(object);
    EXPECT_EQ(nullptr, ref.Get());
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine

/*
 * Pins down which lifecycle callbacks a behaviour gets, and in what order, as objects are created,
 * switched on and off, and destroyed. Probes append "tag.Callback" to a shared journal, and the
 * tests step whole frames and compare what has been written since the last look. Awake and
 * OnEnable run as soon as an object is active, Start waits for a frame, and Destroy takes effect
 * at a frame's end.
 */
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/object_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::vector<std::string> journal;

class LifecycleProbe : public Behaviour {
public:
    explicit LifecycleProbe(std::string tag = "p") : m_Tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal.push_back(m_Tag + "." + what); }
    std::string m_Tag;
};

class LifecycleTest : public ObjectTest {
protected:
    // The journal outlives the fixture, and destroying a scene writes entries too, so an earlier
    // test may have left some behind.
    LifecycleTest() { journal.clear(); }
    // Empties the journal as it returns it, so each expectation covers only the callbacks since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    void Frame() { FrameLoop::RunFrame(platform); }
    NullPlatform platform;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, CallbacksRunInOrderOverFrames) {
    GameObject* object = GameObject::Create("o");
    LifecycleProbe* probe = object->AddComponent<LifecycleProbe>();
    EXPECT_EQ((Journal{"p.Awake", "p.OnEnable"}), Take());
    Frame();
    EXPECT_EQ((Journal{"p.Start", "p.Update", "p.LateUpdate"}), Take());
    probe->Enabled(false);
    Frame();
    probe->Enabled(true);
    // The frame in between adds nothing, because a disabled behaviour gets no Update.
    EXPECT_EQ((Journal{"p.OnDisable", "p.OnEnable"}), Take());
    Object::Destroy(object);
    EXPECT_TRUE(Take().empty());  // not before the end of the frame
    Frame();
    // The object still gets its full last frame before it is torn down. There is no second
    // p.Start, although the probe was disabled and enabled again.
    EXPECT_EQ((Journal{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}), Take());
    EXPECT_EQ(0, scene->RootCount());
}

TEST_F(LifecycleTest, InactiveParentHoldsBackAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    child->AddComponent<LifecycleProbe>("child");
    parent->AddComponent<LifecycleProbe>("parent");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ((Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}),
              Take());
    // Switched off again before any frame ran, so the pending Start must be held back and not
    // lost.
    parent->SetActive(false);
    EXPECT_EQ((Journal{"parent.OnDisable", "child.OnDisable"}), Take());
    Frame();
    EXPECT_TRUE(Take().empty());
    // Never started, so Start comes with the first active frame.
    parent->SetActive(true);
    Take();
    Frame();
    // Start goes parent first, as activation did, but Update and LateUpdate go child first, which
    // matches the order in which the two components were added above.
    EXPECT_EQ((Journal{"parent.Start", "child.Start", "child.Update", "parent.Update",
                       "child.LateUpdate", "parent.LateUpdate"}),
              Take());
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeverStarts) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    LifecycleProbe* probe = object->AddComponent<LifecycleProbe>();
    probe->Enabled(false);
    object->SetActive(true);
    Frame();
    // Awake depends only on the object being active, while OnEnable and Start also need the
    // behaviour enabled. As it was never enabled, destroying it below gives OnDestroy without
    // OnDisable.
    EXPECT_EQ((Journal{"p.Awake"}), Take());
    Object::DestroyImmediate(probe);
    EXPECT_EQ((Journal{"p.OnDestroy"}), Take());
    EXPECT_EQ(nullptr, object->GetComponent<LifecycleProbe>());
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    object->AddComponent<LifecycleProbe>();
    Object::DestroyImmediate(object);
    // OnDestroy is the counterpart of Awake: without the one there is no other.
    EXPECT_TRUE(Take().empty());
}

class Spawner : public Behaviour {
public:
    void Update() override {
        // Awake and OnEnable run inside AddComponent, in the middle of this Update, while Start
        // has to wait for the next frame.
        if (!m_Spawned) GameObject::Create("spawned")->AddComponent<LifecycleProbe>("late");
        m_Spawned = true;
    }
    bool m_Spawned = false;
};

TEST_F(LifecycleTest, BehaviourMadeDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frame();
    EXPECT_EQ((Journal{"late.Awake", "late.OnEnable"}), Take());
    Frame();
    EXPECT_EQ((Journal{"late.Start", "late.Update", "late.LateUpdate"}), Take());
}

TEST_F(LifecycleTest, DestroyingSceneDisablesThenDestroysInOrder) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<LifecycleProbe>("first");
    GameObject::Create("firstChild", first->GetTransform())
        ->AddComponent<LifecycleProbe>("firstChild");
    GameObject::Create("second")->AddComponent<LifecycleProbe>("second");
    Take();
    scene.reset();
    // Root objects go one after another. Within a root's tree, all OnDisable calls come before the
    // first OnDestroy, parent before child.
    EXPECT_EQ((Journal{"first.OnDisable", "firstChild.OnDisable", "first.OnDestroy",
                       "firstChild.OnDestroy", "second.OnDisable", "second.OnDestroy"}),
              Take());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Time::FixedFrameDelta(0.1f);
    GameObject* object = GameObject::Create("o");
    ObjectRef<GameObject> ref(object);
    Object::Destroy(object, 0.25f);
    // Two frames reach 0.2 s, short of the 0.25 s delay; the third reaches 0.3 s, and the
    // reference then turns false.
    Frame();
    Frame();
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class ThrowingStart : public Behaviour {
public:
    void Start() override { throw std::runtime_error("broken start"); }
};

TEST_F(LifecycleTest, StartThatThrowsLeavesTheRestOfItsBatchToStartNextFrame) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<ThrowingStart>();
    object->AddComponent<LifecycleProbe>("after");
    GameObject* other = GameObject::Create("other");
    other->AddComponent<LifecycleProbe>("other");
    Take();
    // The exception leaves RunFrame during the Start phase, so nobody gets an Update in this
    // frame.
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_TRUE(Take().empty());
    // This frame must not throw: the broken Start counts as done and is not tried again, while the
    // two behind it in the batch get their turn.
    Frame();
    EXPECT_EQ((Journal{"after.Start", "other.Start", "after.Update", "other.Update",
                       "after.LateUpdate", "other.LateUpdate"}),
              Take());
    // Nothing of the broken batch may be visited again once its objects are gone.
    Object::Destroy(other);
    Frame();
    // A new behaviour makes the loop go through pending starts again, now that one object of the
    // old batch is gone.
    GameObject::Create("late")->AddComponent<LifecycleProbe>("late");
    Frame();
    const Journal journal = Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "late.Start"), journal.end());
}

}  // namespace
}  // namespace engine

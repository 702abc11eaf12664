/*
 * Moves colliders about, runs physics steps and compares the trigger calls received with an exact,
 * ordered log. Trigger and Walker attach a Recorder to their objects, and all recorders write to
 * the one log of the fixture. Step empties that log, simulates once and returns what was written,
 * while tests of immediate calls clear and read the log themselves. Since whole logs are compared,
 * a missing, doubled or reordered call fails.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    // It must be set right after the component is added, as Write uses it without a null check.
    // The log belongs to the fixture and has to outlive the recorder.
    Log* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        // The receiver's name comes first, so one contact between two recording objects gives two
        // different lines.
        log->push_back(GetGameObject()->Name() + " " + what + " " + other.GetGameObject()->Name());
    }
};

class PhysicsTest : public ObjectTest {
protected:
    // Members of this class are destroyed before those of ObjectTest, so without the reset the log
    // would be gone while the scene still held recorders pointing to it.
    ~PhysicsTest() override {
        scene.reset();  // its objects' exits still write to the log
        FrameLoop::ClearHooks();
    }

    GameObject* Trigger(const std::string& name, Vector3 at, Vector3 size) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->Position(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->Size(size);
        box->IsTrigger(true);
        o->AddComponent<Recorder>()->log = &log;
        return o;
    }
    GameObject* Walker(const std::string& name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->Position(at);
        auto* cc = o->AddComponent<CharacterController>();
        cc->Radius(1.1f);
        cc->Height(4.0f);
        // With a height of 4 and its centre at 2, the controller stands with its foot at the
        // object's own position.
        cc->Center({0, 2, 0});
        o->AddComponent<Recorder>()->log = &log;
        return o;
    }
    // The result is a copy, so it stays as it was when later calls write to the log.
    Log Step() {
        log.clear();
        Physics::Simulate();
        return log;
    }
    Log log;
};

TEST_F(PhysicsTest, EnterStayEveryStepThenExitToBothObjects) {
    Trigger("pad", {0, 0, 0}, {4, 1, 4});
    GameObject* player = Walker("player", {10, 0, 0});
    struct Case {
        float x;
        Log expected;
    };
    // The pad reaches from x -2 to 2 and the player is 1.1 in radius. At 2.5 its side is at 1.4
    // and overlaps; at -4 its near side is at -2.9 and is clear. The second step at -4 shows that
    // an exit is sent once.
    const Case steps[] = {
        {10, {}},
        {2.5f, {"pad enter player", "player enter pad"}},
        {0, {"pad stay player", "player stay pad"}},
        {-2.5f, {"pad stay player", "player stay pad"}},
        {-4, {"pad exit player", "player exit pad"}},
        {-4, {}},
    };
    for (const Case& c : steps) {
        player->GetTransform()->Position({c.x, 0, 0});
        EXPECT_EQ(Step(), c.expected) << "at x " << c.x;
    }
}

TEST_F(PhysicsTest, DisablingEitherSideWhileInsideSendsExitAndReenablingEntersAgain) {
    GameObject* pad = Trigger("pad", {0, 0, 0}, {4, 1, 4});
    GameObject* player = Walker("player", {0, 0, 0});
    Step();
    log.clear();
    pad->GetComponent<BoxCollider>()->Enabled(false);
    // The exit arrives from the call that disables the collider, with no step between; the next
    // step then has nothing left to report.
    EXPECT_EQ(log, (Log{"pad exit player", "player exit pad"}));
    EXPECT_EQ(Step(), Log{});
    pad->GetComponent<BoxCollider>()->Enabled(true);
    EXPECT_EQ(Step(), (Log{"pad enter player", "player enter pad"}));

    log.clear();
    player->SetActive(false);
    ASSERT_FALSE(log.empty());
    // Only the first line is checked, so whether the player hears of its own exit while being
    // switched off is left open.
    EXPECT_EQ(log.front(), "pad exit player");
    EXPECT_EQ(Step(), Log{});
    player->SetActive(true);
    EXPECT_EQ(Step(), (Log{"pad enter player", "player enter pad"}));

    log.clear();
    Object::DestroyImmediate(player);
    EXPECT_EQ(log, (Log{"pad exit player", "player exit pad"}))
        << "the collider leaves before the behaviours die";
    EXPECT_EQ(Step(), Log{});
    // Silence alone would not show a contact left behind for the destroyed player, so the count is
    // checked too.
    EXPECT_EQ(Physics::ContactCount(), 0);
}

// A trigger keeps its measured shape between steps: moving the object above it, growing it or
// scaling its parent must still be seen at the next step.
TEST_F(PhysicsTest, ATriggerMovedFromAboveOrResizedMeetsWhatItNowCovers) {
    GameObject* room = GameObject::Create("room");
    GameObject* pad = Trigger("pad", {0, 0, 0}, {4, 1, 4});
    pad->GetTransform()->SetParent(room->GetTransform());
    // The player covers x 6.9 to 9.1, well away from the pad, which ends at 2.
    Walker("player", {8, 0, 0});
    EXPECT_EQ(Step(), Log{});
    auto* box = pad->GetComponent<BoxCollider>();
    struct Change {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // room and the box as arguments.
        void (*apply)(GameObject& room, BoxCollider& box);
        Log expected;
    };
    // Each change starts from what the earlier ones left, so the order of the rows matters, and
    // enter and exit take turns.
    const Change changes[] = {
        {"the parent moves the pad onto the player",
         [](GameObject& r, BoxCollider&) {
             r.GetTransform()->Position({8, 0, 0});
         },
         {"pad enter player", "player enter pad"}},
        {"the parent moves it away",
         [](GameObject& r, BoxCollider&) {
             r.GetTransform()->Position({0, 0, 0});
         },
         {"pad exit player", "player exit pad"}},
        {"the pad grows to reach the player",
         [](GameObject&, BoxCollider& b) {
             // A width of 16 stretches the pad from -8 to 8, past the player's near side at 6.9.
             b.Size({16, 1, 4});
         },
         {"pad enter player", "player enter pad"}},
        {"it shrinks again",
         [](GameObject&, BoxCollider& b) {
             b.Size({4, 1, 4});
         },
         {"pad exit player", "player exit pad"}},
        {"the parent's scale stretches it",
         [](GameObject& r, BoxCollider&) {
             // The size is back at 4 and the scale of 4 makes it 16 in the world, the same reach
             // as before without touching the box.
             r.GetTransform()->LocalScale({4, 1, 1});
         },
         {"pad enter player", "player enter pad"}},
        {"its centre moves off",
         [](GameObject&, BoxCollider& b) {
             // The parent's scale applies to the centre as well: -4 becomes -16, so the pad covers
             // -24 to -8.
             b.Center({-4, 0, 0});
         },
         {"pad exit player", "player exit pad"}},
    };
    for (const Change& change : changes) {
        change.apply(*room, *box);
        EXPECT_EQ(Step(), change.expected) << change.what;
    }
}

TEST_F(PhysicsTest, TwoOverlappingTriggersReportInTheOrderTheyCameIn) {
    // The names sort the other way round from the order of creation, so reporting by name would
    // fail here.
    Trigger("b-first", {1, 0, 0}, {4, 1, 4});
    Trigger("a-second", {-1, 0, 0}, {4, 1, 4});
    GameObject* body = GameObject::Create("crate");
    body->AddComponent<SphereCollider>()->Radius(0.5f);
    body->AddComponent<Rigidbody>();
    body->AddComponent<Recorder>()->log = &log;
    EXPECT_EQ(Step(), (Log{"b-first enter crate", "crate enter b-first", "a-second enter crate",
                           "crate enter a-second"}));
    // The crate now covers x 2 to 3. The first pad reaches from -1 to 3 and still holds it, while
    // the second ends at 1.
    body->GetTransform()->Position({2.5f, 0, 0});
    EXPECT_EQ(Step(), (Log{"b-first stay crate", "crate stay b-first", "a-second exit crate",
                           "crate exit a-second"}));
}

TEST_F(PhysicsTest, StayArrivesOnEveryFixedStepOfTheFrame) {
    Trigger("pad", {0, 0, 0}, {4, 1, 4});
    Walker("player", {0, 0, 0});
    NullPlatform platform;
    Time::FixedFrameDelta(0.1f);  // five fixed steps of 0.02 per frame
    FrameLoop::Run(platform, {3, 0.0});
    int stays = 0;
    for (const std::string& line : log) stays += line == "pad stay player";
    // The log is not cleared between frames, so it holds all 15 fixed steps. The first of them is
    // the enter, which leaves 14 stays.
    EXPECT_EQ(stays, 3 * 5 - 1);
}

TEST_F(PhysicsTest, SolidCollidersAndTriggersOnTheSameObjectDoNotTouchThemselves) {
    GameObject* o = Walker("player", {0, 0, 0});
    auto* own = o->AddComponent<BoxCollider>();
    own->IsTrigger(true);
    GameObject* wall = GameObject::Create("wall");
    // The cube reaches 5 to each side of the origin, so the player's controller overlaps it from
    // the start.
    wall->AddComponent<BoxCollider>()->Size({10, 10, 10});
    EXPECT_EQ(Step(), Log{})
        << "solid colliders raise no trigger calls; an object does not trigger itself";
}

}  // namespace
}  // namespace engine

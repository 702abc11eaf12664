/*
 * Drives a machine of two states, walking and standing, on a navigation floor with a mover and an
 * animator, and checks when steps are taken, which state hears events and what returns to the
 * pool. The fixture builds the floor and the character, Machine makes the states, and each Frame
 * updates the machine before it runs the engine's frame. The walking state moves only once its
 * walk animation has begun and hands over to the standing state on arrival. Both write what they
 * hear into one list on the character, so the order can be compared across states.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "characters/movement/a_star_path_move.h"
#include "characters/states/subscriber_state_base.h"
#include "characters/states/walk_desination_state_base.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/pathfinder.h"
#include "engine/object_fixture.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/fsm/fsm_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Used for the engine's fixed frame time and for the machine's update alike, so that both advance
// by the same amount in each Frame.
constexpr float kWalkDt = 1.0f / 60.0f;

// The two conditions are strict, so a Speed of exactly 0.1 meets neither and leaves the animator
// in its current state.
const char* const kController = R"({
  "parameters": [ {"name": "Speed", "type": "float"} ],
  "defaultState": "idle",
  "states": [ {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"} ],
  "transitions": [
    {"from": "idle", "to": "walk", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.1} ]},
    {"from": "walk", "to": "idle", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "less", "threshold": 0.1} ]} ],
  "clips": [ {"name": "idle", "length": 1}, {"name": "walk", "length": 1} ]
})";

class PingArg final : public Loomkit::GameEventArgs {
public:
    // Subscribing and firing both go through this id; Id returns the same value, so a fired ping
    // finds the handlers subscribed under it.
    static int EventId() { return Loomkit::EventIdGenerator::Of<PingArg>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// A character with a mover, an animator and a relay, logging what its states hear.
class Character : public engine::Behaviour, public CharacterStates::IWalkingCharacter {
public:
    // The getters hand out the pointers as they are, so an animator set to null by a test reaches
    // the states as null.
    PathMove::IPathMoveInterface* PathMover() const override { return move; }
    engine::Animator* CharacterAnimator() const override { return animator; }
    engine::AnimationEventRelay* AnimationRelay() const override { return relay; }

    // The mover comes from the reference pool and is released by the fixture, while the animator
    // and the relay are components of the character's object.
    PathMove::AStarPathMove* move = nullptr;
    engine::Animator* animator = nullptr;
    engine::AnimationEventRelay* relay = nullptr;
    Vector3 goal;
    std::vector<std::string> heard;
};

using StateBase = CharacterStates::SubscriberStateBase<Character>;

class StandState final : public StateBase {
protected:
    void OnEnter(IFsm* machine) override {
        StateBase::OnEnter(machine);
        // Subscribed on each entry and not undone here: the tests rely on the base state dropping
        // it on leaving, or a ping would be heard by both states.
        Subscribe(PingArg::EventId(), Loomkit::GameEventHandler::Bind<&StandState::OnPing>(this));
    }
    void OnAnimationEvent(const std::string& name) override {
        fsm->Owner()->heard.push_back("stand:" + name);
    }
    void OnPing(void*, Loomkit::GameEventArgs&) { fsm->Owner()->heard.push_back("stand:ping"); }
};

// Walks to the owner's goal once its walk animation has begun, then stands.
class GoState final : public CharacterStates::WalkDesinationStateBase<StateBase> {
public:
    int arrivals = 0;

protected:
    void OnEnter(IFsm* machine) override {
        WalkDesinationStateBase::OnEnter(machine);
        // The goal is read on entry, so it has to be set on the character before the machine
        // starts or changes to this state.
        endTransform = TransformStruct(machine->Owner()->goal);
        Subscribe(PingArg::EventId(), Loomkit::GameEventHandler::Bind<&GoState::OnPing>(this));
    }
    void ArrivePos() override {
        // Counted before the change of state, so the tests can tell a single arrival from a
        // repeated one.
        ++arrivals;
        ChangeState<StandState>(fsm);
    }
    float WalkSpeed() const override { return 6.0f; }
    // The controller of these tests has no "walk vip" state, so here only "walk" can match.
    bool CanWalk() const override { return AnimatorStateIs(*animator, "walk", "walk vip"); }
    void OnAnimationEvent(const std::string& name) override {
        fsm->Owner()->heard.push_back("go:" + name);
    }
    void OnPing(void*, Loomkit::GameEventArgs&) { fsm->Owner()->heard.push_back("go:ping"); }
};

// Pools are told apart by the address of their type. A type that has no pool yet counts as 0, the
// same as a pool with nothing in use.
int UsingCount(const Loomkit::Type& type) {
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
        if (info.Type() == &type) return info.UsingReferenceCount();
    return 0;
}

class WalkingStateTest : public engine::ObjectTest {
protected:
    WalkingStateTest() {
        engine::Time::FixedFrameDelta(kWalkDt);
        GameObject* floor = GameObject::Create("floor");
        floor->GetTransform()->Position({20, 0, 10});
        floor->AddComponent<engine::NavFloor>()->Size({40, 0, 20});
        // Scanned only once the floor has its place and size, and before the agent is set up.
        engine::Pathfinder::Scan();
        GameObject* o = GameObject::Create("customer");
        o->GetTransform()->Position({5, 0, 10});
        PathMove::AStarPathMove::SetupAgent(*o);
        character = o->AddComponent<Character>();
        character->animator = o->AddComponent<engine::Animator>();
        character->animator->Controller(engine::AnimatorController::Parse(kController, "test"));
        character->relay = o->AddComponent<engine::AnimationEventRelay>();
        character->move = PathMove::AStarPathMove::Create(o->GetTransform());
        character->goal = {15, 0, 10};
    }
    ~WalkingStateTest() override {
        // The order matters: the machines go first, while the mover, the character and the event
        // manager that their states use still exist. The mover returns to its pool before the
        // framework shuts down, and the pathfinder is cleared after the scene is gone.
        fsms.Shutdown();
        Loomkit::ReferencePool::Release(character->move);
        Loomkit::LoomkitEntry::Shutdown();
        scene.reset();
        engine::Pathfinder::Clear();
        engine::FrameLoop::ClearHooks();
    }
    // A machine that was created owns its states and returns them to the pool when destroyed; go
    // and stand are kept only to compare with the current state and to read counters.
    Loomkit::IFsm<Character>* Machine() {
        go = Loomkit::ReferencePool::Acquire<GoState>();
        stand = Loomkit::ReferencePool::Acquire<StandState>();
        return fsms.CreateFsm<Character>("CustomerFsm_0", character, {go, stand});
    }
    void Frame() {
        // The machine runs first and so sees the animator as the previous frame left it. That is
        // why the first Frame takes no step: the state still finds "idle", and the transition
        // starts afterwards.
        fsms.Update(kWalkDt, kWalkDt);
        engine::FrameLoop::RunFrame(platform);
    }
    // The clips of the test controller carry no events, so the relay is called directly.
    void Event(const char* name) { character->relay->OnAnimationEvent(*character->animator, name); }
    void Ping() {
        // Delivered during the call, so the handlers have written to the list when Ping returns,
        // without a Frame in between.
        Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>()->FireNow(
            nullptr, Loomkit::ReferencePool::Acquire<PingArg>());
    }

    engine::NullPlatform platform;
    Loomkit::FsmManager fsms;
    Character* character = nullptr;
    GoState* go = nullptr;
    StandState* stand = nullptr;
};

TEST_F(WalkingStateTest, StepsOnlyOnceTheWalkAnimationHasBegunAndStopsOnArrival) {
    Loomkit::IFsm<Character>* machine = Machine();
    machine->Start<GoState>();
    const Vector3 start = character->GetTransform()->Position();
    Frame();
    EXPECT_EQ(character->GetTransform()->Position(), start) << "still idle: no step yet";
    ASSERT_TRUE(character->animator->IsInTransition());
    int frames = 1;
    // The limit ends the loop if the character never arrives; the check of the current state then
    // fails instead of the test hanging.
    while (machine->CurrentState() == go && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(machine->CurrentState(), stand);
    EXPECT_EQ(go->arrivals, 1);
    // From x 5 to x 15 are 10 units; at 6 units a second and 60 frames a second that takes 100
    // frames. The tolerance of 3 covers the first idle frame and stopping up to 0.2 short, which
    // is 2 frames at 0.1 a frame.
    EXPECT_NEAR(static_cast<float>(frames), 10.0f / 6.0f * 60.0f, 3.0f) << "at the walk speed";
    EXPECT_LT(Vector3::Distance(character->GetTransform()->Position(), character->goal), 0.2f);
    EXPECT_EQ(character->move->Speed(), 0.0f) << "leaving the walk stops the mover";
    EXPECT_FALSE(character->move->ai()->HasPath());
    EXPECT_EQ(character->animator->GetFloat("Speed"), 0.0f);
    const Vector3 stood = character->GetTransform()->Position();
    // Any speed or path left over from the walk would show as drift in these frames.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(character->GetTransform()->Position(), stood);
}

TEST_F(WalkingStateTest, AnimationEventsAndSubscriptionsReachOnlyTheCurrentState) {
    Loomkit::IFsm<Character>* machine = Machine();
    machine->Start<GoState>();
    // No frame has run yet: Start enters the state at once, so it already hears events.
    Event("StartSit");
    Ping();
    character->move->Teleport(character->goal);
    // Arrival too waits for the walk animation.
    Frame();
    EXPECT_EQ(machine->CurrentState(), go);
    // The first frame only started the walk animation; in this one the state may walk, finds
    // itself at the goal and changes.
    Frame();
    ASSERT_EQ(machine->CurrentState(), stand);
    Event("SitFinish");
    Ping();
    EXPECT_EQ(character->heard, (std::vector<std::string>{"go:StartSit", "go:ping",
                                                          "stand:SitFinish", "stand:ping"}));
    EXPECT_EQ(character->relay->Target(), stand);
    fsms.DestroyFsm(machine);
    EXPECT_EQ(character->relay->Target(), nullptr) << "a destroyed machine hears nothing";
    Event("DanceFinish");
    Ping();
    // Still the four entries from before the machine was destroyed.
    EXPECT_EQ(character->heard.size(), 4u);
}

TEST_F(WalkingStateTest, DestroyingTheMachineReturnsStatesAndSubscribersToThePool) {
    // Taken as a baseline, since subscribers may be in use outside this machine.
    const int subscribers = UsingCount(Loomkit::Type::Of<Loomkit::EventSubscriber>());
    Loomkit::IFsm<Character>* machine = Machine();
    machine->Start<GoState>();
    Frame();
    // Both states hold a subscriber though only the walking one was entered, so it is taken when a
    // state is initialised, not on entry.
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<Loomkit::EventSubscriber>()), subscribers + 2);
    fsms.DestroyFsm(machine);
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<GoState>()), 0);
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<StandState>()), 0);
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<Loomkit::EventSubscriber>()), subscribers);

    // The stand state, built first, took a subscriber before the walking state refused: the
    // refused machine undoes the states it initialised, which stay the caller's.
    character->animator = nullptr;
    // The earlier pair went back to the pool with its machine, so new states are acquired.
    stand = Loomkit::ReferencePool::Acquire<StandState>();
    go = Loomkit::ReferencePool::Acquire<GoState>();
    try {
        fsms.CreateFsm<Character>("CustomerFsm_0", character, {stand, go});
        FAIL() << "a walking state needs an animator";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("CustomerFsm_0"), std::string::npos) << e.what();
    }
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<Loomkit::EventSubscriber>()), subscribers);
    // After a refusal the test still owns the states and has to release them itself. The count
    // then stays at the baseline, so no subscriber is given back twice.
    Loomkit::ReferencePool::Release(stand);
    Loomkit::ReferencePool::Release(go);
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<Loomkit::EventSubscriber>()), subscribers);
}

}  // namespace

/*
 * Drives the animator with hand-written controllers and fixed time steps, then reads back state
 * names, the pose of a bone, fired events and behaviour callbacks. The fixture builds a small
 * model, parses the shared controller onto it and routes animation events into a log stamped with
 * the step number. Most expectations are therefore step counts: a parameter is set, a known number
 * of steps is run, and the state that must hold at that moment is checked. The last test only
 * parses broken controllers and looks at the error text.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator_state_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/object_fixture.h"

namespace engine {
namespace {

// The word "idle" names a state, a clip and a trigger here, and the trigger leads to "wave", not
// to "idle". The "work" state plays the idle clip at double speed. Transitions without a duration
// finish in the step that takes them, while the two between idle and walk blend for 0.25 s, or two
// default steps.
const char* const kController = R"({
  "parameters": [ {"name": "Speed", "type": "float"}, {"name": "idle", "type": "trigger"},
                  {"name": "WorkType", "type": "int", "default": 0} ],
  "defaultState": "idle",
  "states": [ {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"},
              {"name": "wave", "clip": "wave"}, {"name": "work", "clip": "idle", "speed": 2} ],
  "anyStateTransitions": [
    {"to": "work", "conditions": [ {"parameter": "WorkType", "mode": "equals", "threshold": 3} ]} ],
  "transitions": [
    {"from": "idle", "to": "walk", "duration": 0.25, "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.1} ]},
    {"from": "walk", "to": "idle", "duration": 0.25, "conditions": [ {"parameter": "Speed", "mode": "less", "threshold": 0.1} ]},
    {"from": "idle", "to": "wave", "conditions": [ {"parameter": "idle", "mode": "trigger"} ]},
    {"from": "wave", "to": "idle", "hasExitTime": true, "exitTime": 1},
    {"from": "work", "to": "idle", "conditions": [ {"parameter": "WorkType", "mode": "notEqual", "threshold": 3} ]} ],
  "clips": [
    {"name": "idle", "length": 1, "events": [ {"time": 0.5, "name": "Blink"} ]},
    {"name": "walk", "length": 0.5,
     "curves": [ {"path": "Body/Leg", "property": "localPosition",
                  "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]} ]},
                 {"path": "Body/Leg", "property": "localRotation",
                  "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 90, 0]} ]} ]},
    {"name": "wave", "length": 1, "loop": false, "events": [ {"time": 1, "name": "WaveDone"} ]} ]
})";

// Pairs each event with the step in which it arrived. The step number is advanced by the fixture's
// Run, not by the animator, so stepping the animator directly would leave the stamps behind.
class EventLog : public AnimationEventTarget {
public:
    std::vector<std::pair<int, std::string>> heard;
    int step = 0;
    void OnModelAnimationEvent(Transform&, const std::string& name) override {
        heard.emplace_back(step, name);
    }
};

class AnimatorTest : public ObjectTest {
protected:
    // The names of the children matter: the walk curves address "Body/Leg" from the object that
    // carries the animator. The relay sits on that same object and passes its events on to the
    // log.
    AnimatorTest() {
        GameObject* model = GameObject::Create("model");
        GameObject* body = GameObject::Create("Body", model->GetTransform());
        leg = GameObject::Create("Leg", body->GetTransform())->GetTransform();
        animator = model->AddComponent<Animator>();
        animator->Controller(AnimatorController::Parse(kController, "test.json"));
        model->AddComponent<AnimationEventRelay>()->Target(&events);
    }
    // The default step is an eighth of a second, so eight steps make one second without rounding.
    // The counter goes up before the step, which gives events of the first step the number 1.
    void Run(int steps, float dt = 0.125f) {
        for (int i = 0; i < steps; ++i) {
            ++events.step;
            animator->Step(dt);
        }
    }
    Animator* animator = nullptr;
    Transform* leg = nullptr;
    EventLog events;
};

TEST_F(AnimatorTest, FloatParameterWalksIdleToWalkAndBackThroughTransitions) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetFloat("Speed", 1.0f);
    // The first step only starts the blend: the current state stays idle until the blend is over,
    // and walk is reported as the next one.
    Run(1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(animator->NextStateName(), "walk");
    // Two steps complete the 0.25 s blend. The walk clip has been running since the blend began,
    // so it stands at 0.25 s of 0.5 s, which puts the leg halfway along both curves: 0.5 of 1 and
    // 45 of 90 degrees.
    Run(2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "walk");
    EXPECT_EQ(animator->NextStateName(), "");
    EXPECT_NEAR(leg->LocalPosition().y, 0.5f, 1e-4f)
        << "a quarter second into the half-second walk";
    EXPECT_NEAR(leg->LocalEulerAngles().y, 45.0f, 1e-2f);
    animator->SetFloat("Speed", 0.0f);
    // One step starts the way back and two finish the blend.
    Run(3);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndExitTimeLeavesTheState) {
    animator->SetTrigger("idle");
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    EXPECT_FALSE(animator->GetBool("idle")) << "used up by the transition";
    // The clip lasts eight steps after the one that entered the state, so seven reach 0.875 s and
    // the state holds; the next step reaches exit time 1.
    Run(7);
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "left at exit time 1";
    Run(16);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "no trigger left to wave again";
}

TEST_F(AnimatorTest, EventsFireOncePerLoopOnTheStepThatReachesThem) {
    // The event time is met exactly at steps 4, 12 and 20, that is at 0.5, 1.5 and 2.5 s. Landing
    // right on it must fire in that step and not again in the following one.
    Run(20);  // 2.5 s of the 1 s idle loop, event at 0.5 s
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "Blink"}, {12, "Blink"}, {20, "Blink"}};
    EXPECT_EQ(events.heard, expected);
    events.heard.clear();
    animator->SetTrigger("idle");
    // Step 21 takes the trigger and enters wave at time 0, and eight steps later, at step 29, the
    // clip reaches 1 s. The state is left in that same step, so the end event has to fire despite
    // the exit.
    Run(10);
    const std::vector<std::pair<int, std::string>> wave = {{29, "WaveDone"}};
    EXPECT_EQ(events.heard, wave) << "the non-looping clip's end event fires once";
}

TEST_F(AnimatorTest, AnyStateTransitionByIntegerAndStateSpeed) {
    animator->SetInteger("WorkType", 3);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "work");
    // The condition still holds, but entering work again would put its clip back to 0. Instead the
    // time goes on by 0.125 s times speed 2 over a 1 s clip, which is 0.25.
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "work") << "no transition to itself";
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-5f) << "speed 2 doubles the clip rate";
    animator->SetInteger("WorkType", 0);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(animator->GetInteger("WorkType"), 0);
}

// The registry builds the behaviours from a type name, so a test cannot hand them its list and
// passes it through this pointer instead. It must point to a live list whenever a state with a
// Probe is entered, updated or left.
std::vector<std::string>* g_Notices = nullptr;

class Probe : public AnimatorStateBehaviour {
public:
    // The key comes from the controller's JSON and tells the notices of one state from those of
    // another.
    void Read(const AnimatorStateFields& fields) override { m_Key = fields.Text("key"); }
    void OnStateEnter(Animator&) override { g_Notices->push_back("enter " + m_Key); }
    void OnStateUpdate(Animator&) override { g_Notices->push_back("update " + m_Key); }
    void OnStateExit(Animator&) override { g_Notices->push_back("exit " + m_Key); }

private:
    std::string m_Key;
};

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExitAcrossATransition) {
    // Registration has to come before the controller is used, since an unknown type name raises an
    // error, as the end of this test shows.
    TypeRegistry::Register<Probe, AnimatorStateBehaviour>("Probe");
    std::vector<std::string> notices;
    g_Notices = &notices;
    const char* json = R"({
      "parameters": [ {"name": "Speed", "type": "float"} ],
      "states": [ {"name": "idle", "behaviours": [ {"type": "Probe", "fields": {"key": "I"}} ]},
                  {"name": "walk", "behaviours": [ {"type": "Probe", "fields": {"key": "W"}} ]} ],
      "transitions": [ {"from": "idle", "to": "walk", "duration": 0.2,
                        "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.5} ]} ] })";
    animator->Controller(AnimatorController::Parse(json, "probe.json"));
    // The JSON names no default state, and the first one listed is entered.
    Run(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"enter I", "update I"}));
    notices.clear();
    animator->SetFloat("Speed", 1.0f);
    // The 0.2 s blend spans three steps of 0.125 s. The first gives enter W, update I, update W;
    // the second gives update I, update W; the third passes 0.2 s and gives exit I, update W.
    // While both states are active the one being left is updated first.
    Run(3);  // the transition starts, goes on, ends
    EXPECT_EQ(notices, (std::vector<std::string>{"enter W", "update I", "update W", "update I",
                                                 "update W", "exit I", "update W"}));
    // The list is a local, so the pointer is cleared before it goes away, and the type is taken
    // out of the registry so that later tests do not find it.
    g_Notices = nullptr;
    TypeRegistry::Unregister("Probe");

    const char* unknown =
        R"({"states": [ {"name": "a", "behaviours": [ {"type": "NoSuchBehaviour"} ]} ]})";
    try {
        // Parsing and assigning share the try block, so the error may come from either of them;
        // what counts is that the text names file, state and behaviour.
        animator->Controller(AnimatorController::Parse(unknown, "unknown.json"));
        ADD_FAILURE() << "an unknown behaviour was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(
            std::string(e.what()).find("unknown.json: state 'a': behaviour 'NoSuchBehaviour'"),
            std::string::npos)
            << e.what();
    }
}

TEST(AnimatorController, MalformedAssetsNameFileAndPlace) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // The expected texts give the place as a path from the root of the JSON with indexes counted
    // from zero, so "/states/0/clip" is the clip of the first state. Only that part of the message
    // is compared, which leaves the rest of the wording free.
    const Case cases[] = {
        {"[1]", "test.json: /: expected an object"},
        {R"({"states": []})", "/states: expected at least one state"},
        {R"({"states": [{"name": "a", "clip": "missing"}]})", "/states/0/clip"},
        {R"({"parameters": [{"name": "p", "type": "double"}], "states": [{"name": "a"}]})",
         "/parameters/0/type"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "mode": "bigger"}]}]})",
         "/transitions/0/conditions/0/mode"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "hasExitTime": true}]})",
         "/transitions/0/to"},
        {"{oops", "test.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::Parse(c.json, "test.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine

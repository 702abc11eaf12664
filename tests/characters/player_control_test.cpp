/*
 * Plays the real game through scripted mouse and key events and checks how the player character
 * answers. The fixture runs the game to battle, finds the scripted input backend and the current
 * player, and lets the character settle. Tests then push events, step frames so the game can
 * consume them, and read back the position, the joystick form, the shared control data and the
 * animator. Events take effect only when a frame is stepped, so the helpers pair each push with a
 * Step. The door tests fire game events instead, and the last test calls the knob conversion
 * directly without starting the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/app_types.h"
#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "characters/player/client_character_entity.h"
#include "characters/touch/client_control_data.h"
#include "characters/touch/touch_screen_component.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/presentation_systems.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/support/log_capture.h"
#include "scene/i_follow_cinema.h"
#include "support/salon_harness.h"
#include "ui/ui_move.h"
#include "world/data_world.h"
#include "world/game_event_finish_event_arg.h"

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Vector2;
using engine::Vector3;

constexpr float kCenterX = 270.f;
constexpr float kCenterY = 480.f;

// The real game in process on the repository's assets, run to play, with scripted input.
class PlayerControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `input`
        // and `player` without checking them again. The captured log is printed to show how far
        // the start got.
        ASSERT_TRUE(salon.RunToBattle()) << ::testing::PrintToString(log.Lines());
        input = dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend());
        ASSERT_NE(input, nullptr);
        player = ClientCharacterEntity::Current();
        ASSERT_NE(player, nullptr);
        Step(10);  // settles on the floor
    }

    void Step(int frames = 1) { salon.Step(frames); }
    void Push(InputEventKind kind, float x, float y, int id = 0) {
        input->Push(InputEvent{kind, id, x, y, 0});
    }
    // Presses at the centre, moves by (dx, dy) pixels and holds for `frames`.
    void Drag(float dx, float dy, int frames) {
        // The press gets a frame of its own before the first move, so a drag takes frames + 1
        // steps. The button is still down on return, and the caller has to call Release.
        Push(InputEventKind::MouseDown, kCenterX, kCenterY);
        Step();
        for (int i = 0; i < frames; ++i) {
            // The offset is measured from the centre and does not add up, so the knob is held in
            // one place while the frames pass.
            Push(InputEventKind::MouseMove, kCenterX + dx, kCenterY + dy);
            Step();
        }
    }
    void Release() {
        Push(InputEventKind::MouseUp, kCenterX, kCenterY);
        Step();
    }
    void HoldKey(engine::KeyCode key, int frames) {
        input->Push(InputEvent{InputEventKind::KeyDown, static_cast<int>(key), 0, 0, 0});
        // The extra frame matches the press frame of Drag. Holding for 60 takes 61 steps and one
        // for letting go, the same 62 as Drag followed by Release.
        Step(frames + 1);
        input->Push(InputEvent{InputEventKind::KeyUp, static_cast<int>(key), 0, 0, 0});
        Step();
    }
    Vector3 Position() const { return player->CachedTransform()->Position(); }
    static Vector2 PlayerInput() {
        return TouchScreenComponent::Current()->GetClientControlData()->PlayerInput();
    }

    // Declared before the harness, so it is built first and destroyed last and can capture what
    // the game logs while starting and shutting down.
    testsupport::LogCapture log;
    testsupport::SalonHarness salon;
    engine::ScriptInputBackend* input = nullptr;
    ClientCharacterEntity* player = nullptr;
};

// Splits the movement into a part along the expected direction and a rest, so a wrong speed and a
// crooked path fail separately.
TEST_F(PlayerControlTest, ADragWalksTheWayTheKnobPointsAtTenUnitsASecondAndReleaseStops) {
    struct Case {
        const char* name;
        float dx, dy;
        Vector3 direction;
    };
    // The camera looks along +z: screen right is world +x, screen up is world +z.
    const Case cases[] = {{"right", 80, 0, {1, 0, 0}},
                          {"up", 0, 80, {0, 0, 1}},
                          {"left", -80, 0, {-1, 0, 0}},
                          {"down right", 60, -60, {0.70710678f, 0, -0.70710678f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start = Position();
        Drag(c.dx, c.dy, 60);
        const Vector3 moved = Position() - start;
        // The dot product with a unit vector gives the distance covered that way; what is left
        // after subtracting it is sideways drift.
        const float along = Vector3::Dot(moved, c.direction);
        // One second at 10 units/s, less the frames the animator takes to enter "walk".
        EXPECT_GT(along, 9.f);
        EXPECT_LE(along, 10.01f);
        EXPECT_NEAR((moved - c.direction * along).Magnitude(), 0.f, 0.05f) << "straight";
        // Drags of 80 and about 85 pixels both have to give length 1, so past the ring the pull
        // does not change the speed.
        EXPECT_NEAR(std::abs(PlayerInput().Magnitude() - 1.f), 0.f, 1e-5f) << "unit input";
        Release();
        EXPECT_EQ(PlayerInput(), Vector2::zero());
        const Vector3 stopped = Position();
        // Half a second would carry a character that kept walking about 5 units away.
        Step(30);
        EXPECT_NEAR(Vector3::Distance(Position(), stopped), 0.f, 1e-4f) << "release stops";
    }
}

TEST_F(PlayerControlTest, TheHarnessFindsAndDrivesThePlayer) {
    ASSERT_EQ(salon.Player(), player->CachedTransform());
    // The goal lies off both axes, about 14.4 units away, so the harness has to steer in x and z
    // together.
    const Vector3 goal = Position() + Vector3(12.f, 0.f, 8.f);
    EXPECT_TRUE(salon.DrivePlayerTo(goal, 10.0));
    EXPECT_LT(Vector3::Distance(Position(), goal), 0.5f);
}

// Checks both sides of the stopping point, because a player that got stuck early would also stay
// clear of the wall.
TEST_F(PlayerControlTest, AWallStopsThePlayer) {
    const Vector3 start = Position();
    engine::GameObject* wall = engine::GameObject::Create("TestWall");
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // The box is 1 thick, which puts its near face at 5 - 0.5 = 4.5 units. Its 40 units in z leave
    // no way round within this drag.
    box->Size({1.f, 10.f, 40.f});
    wall->GetTransform()->Position({start.x + 5.f, 5.f, start.z});
    Step();
    // Two seconds would cover about 20 units in the open, far more than is needed to reach the
    // wall.
    Drag(80, 0, 120);
    const float reached = Position().x;
    // The wall's face is 4.5 units away; the controller's radius keeps it 1.1 short of it.
    EXPECT_LT(reached, start.x + 4.5f - 1.f);
    EXPECT_GT(reached, start.x + 4.5f - 1.3f);
    Release();
}

TEST_F(PlayerControlTest, ATouchThatStartsOnTheUIDoesNotStartTheJoystick) {
    auto* form = Lauch::UI->GetUIForm<UIMove>();
    ASSERT_NE(form, nullptr);
    engine::GameObject* button = engine::GameObject::Create("Blocker");
    // Placed beside the joystick form under the same parent, and stretched so that the press at
    // the screen centre falls on it.
    button->GetTransform()->SetParent(form->GetTransform()->Parent(), false);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->Stretch();
    button->AddComponent<engine::Image>();
    Step();
    const Vector3 start = Position();
    Drag(80, 0, 30);
    // The ring, the shared input and the position are checked as well as the flag, since a touch
    // could get through to any one of them.
    EXPECT_FALSE(form->isTouch);
    EXPECT_FALSE(form->Bind()->Control->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PlayerInput(), Vector2::zero());
    EXPECT_NEAR(Vector3::Distance(Position(), start), 0.f, 1e-4f);
    Release();
}

// Compares the two kinds of input with each other, so the test does not depend on the exact speed
// or on the frames lost at the start.
TEST_F(PlayerControlTest, HoldingAKeyWalksLikeADragTheSameWay) {
    struct Case {
        const char* name;
        engine::KeyCode key;
        float dx, dy;
    };
    const Case cases[] = {{"D", engine::KeyCode::D, 80, 0},
                          {"up arrow", engine::KeyCode::UpArrow, 0, 80},
                          {"A", engine::KeyCode::A, -80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start = Position();
        HoldKey(c.key, 60);
        const Vector3 byKey = Position() - start;
        // Lets the first walk die out, so the drag also starts from standing and loses the same
        // frames to the animator.
        Step(10);
        const Vector3 from = Position();
        Drag(c.dx, c.dy, 60);
        Release();
        const Vector3 byDrag = Position() - from;
        // At 10 units a second one frame is worth about 0.17 units, so the tolerance allows hardly
        // more than one frame of difference.
        EXPECT_NEAR(Vector3::Distance(byKey, byDrag), 0.f, 0.2f)
            << byKey.x << "," << byKey.z << " vs " << byDrag.x << "," << byDrag.z;
        // Without this, two walks that both failed to move would count as equal.
        EXPECT_GT(byKey.Magnitude(), 9.f);
        Step(10);
    }
}

TEST_F(PlayerControlTest, TheKnobStaysOnTheRingEdgeAndTwoKeysGoDiagonallyAtUnitLength) {
    auto* form = Lauch::UI->GetUIForm<UIMove>();
    ASSERT_NE(form, nullptr);
    Drag(400, 0, 2);
    // Half the difference of the widths is how far the knob's centre may go before its rim touches
    // the ring: widths of 200 and 80, for instance, would allow 60.
    const float ring =
        (form->Bind()->Control->GetRect().width - form->Bind()->MoveNode->GetRect().width) * 0.5f;
    const Vector3 knob = form->Bind()->MoveNode->GetTransform()->LocalPosition();
    EXPECT_NEAR(knob.Magnitude(), ring, 1e-3f);
    EXPECT_NEAR(PlayerInput().x, 1.f, 1e-5f);
    Release();
    EXPECT_FALSE(form->Bind()->Control->GetGameObject()->ActiveSelf());

    // Both keys go down before the next Step, so the game sees them together. The sum (1, 1) has
    // length 1.41 and must be scaled back to 0.707 on each axis, or diagonal walking would be
    // faster.
    input->Push(InputEvent{InputEventKind::KeyDown, static_cast<int>(engine::KeyCode::W), 0, 0, 0});
    input->Push(InputEvent{InputEventKind::KeyDown, static_cast<int>(engine::KeyCode::D), 0, 0, 0});
    Step(2);
    EXPECT_NEAR(PlayerInput().x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(PlayerInput().y, 0.70710678f, 1e-5f);
    EXPECT_TRUE(form->Bind()->Control->GetGameObject()->ActiveSelf()) << "the ring shows the keys";
    input->Push(InputEvent{InputEventKind::KeyUp, static_cast<int>(engine::KeyCode::W), 0, 0, 0});
    input->Push(InputEvent{InputEventKind::KeyUp, static_cast<int>(engine::KeyCode::D), 0, 0, 0});
    Step();
    EXPECT_EQ(PlayerInput(), Vector2::zero());
    EXPECT_FALSE(form->Bind()->Control->GetGameObject()->ActiveSelf());
}

// The guide chain's "UnlockDoor" row.
constexpr int kUnlockDoorEventId = 2;

// Covers the whole course of a dance: an event for another world is ignored, one for the current
// world freezes the player, and the return to idle frees it again.
TEST_F(PlayerControlTest, TheDoorDanceFreezesThePlayerUntilItIsBackInIdle) {
    // Another world's door finishing (delivered after a world change) makes no dance here.
    Lauch::Event->FireNow(
        nullptr, GameEventFinishEventArg::Create(Lauch::World->CurrentWorldID().Value() + 1,
                                                 kUnlockDoorEventId));
    // The same wait as after the real event below, so a dance that merely started late would show
    // here too.
    Step(12);
    EXPECT_TRUE(IFollowCinema::Current()->CanMove());
    EXPECT_EQ(player->m_Animator->GetInteger("DanceIndex"), 0);
    Lauch::Event->FireNow(nullptr, GameEventFinishEventArg::Create(
                                       Lauch::World->CurrentWorldID().Value(), kUnlockDoorEventId));
    Step(12);  // past the 0.1 s blend into the dance
    EXPECT_FALSE(IFollowCinema::Current()->CanMove());
    EXPECT_EQ(player->m_Animator->CurrentStateName(), "dance");
    const Vector3 start = Position();
    Drag(80, 0, 60);
    EXPECT_NEAR(Vector3::Distance(Position(), start), 0.f, 1e-4f) << "frozen";
    Release();
    // Counting starts 74 frames after the event: 12 for the blend, 61 for the drag and 1 for the
    // release. The cap of 600 keeps a dance that never ends from hanging the test.
    int frames = 0;
    while (!IFollowCinema::Current()->CanMove() && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 180) << "the clip returns to idle on its own";
    EXPECT_EQ(player->m_Animator->CurrentStateName(), "idle");
    // The index must be cleared as well as the state left, so that the next door event finds it as
    // it was at the start.
    EXPECT_EQ(player->m_Animator->GetInteger("DanceIndex"), 0);
}

TEST_F(PlayerControlTest, ADanceThatNeverEndsReleasesThePlayerAfterATimeOutWithAWarning) {
    // This controller has a way into "dance" but no transition out of it, so the wait for "idle"
    // can only end by the timeout. The duration of 0 enters the dance without a blend.
    player->m_Animator->Controller(engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "DanceIndex", "type": "int", "default": 0}],
            "defaultState": "idle",
            "states": [{"name": "idle"}, {"name": "dance"}],
            "anyStateTransitions": [{"to": "dance", "duration": 0,
              "conditions": [{"parameter": "DanceIndex", "mode": "equals", "threshold": 1}]}]})",
        "endless dance"));
    Lauch::Event->FireNow(nullptr, GameEventFinishEventArg::Create(
                                       Lauch::World->CurrentWorldID().Value(), kUnlockDoorEventId));
    Step(60);
    EXPECT_FALSE(IFollowCinema::Current()->CanMove());
    int frames = 0;
    while (!IFollowCinema::Current()->CanMove() && frames < 1200) {
        Step();
        ++frames;
    }
    // The 60 frames stepped before the loop belong to the wait too. The tolerance of 0.2 seconds
    // is 12 frames.
    EXPECT_NEAR(static_cast<float>(frames + 60) / 60.f, ClientCharacterEntity::kDanceTimeout, 0.2f);
    bool warned = false;
    for (const std::string& line : log.Lines())
        warned = warned || line.find("did not return to 'idle'") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Needs no fixture, since the conversion is a static function of the knob and the yaw.
TEST(UIMoveInput, TheKnobDirectionIsTurnedByTheCameraYaw) {
    struct Case {
        Vector2 knob;
        float yaw;
        Vector2 expected;
    };
    // The result's y stands for world z. At yaw 90 the camera looks along +x, so knob up (0, 1)
    // becomes (1, 0), and knob right (1, 0) becomes (0, -1), which is world -z.
    const Case cases[] = {
        {{1, 0}, 0, {1, 0}}, {{1, 0}, 90, {0, -1}}, {{0, 1}, 90, {1, 0}}, {{0, 1}, 180, {0, -1}}};
    for (const Case& c : cases) {
        const Vector2 input = UIMove::ToPlayerInput(c.knob, c.yaw);
        EXPECT_NEAR(input.x, c.expected.x, 1e-5f) << c.yaw;
        EXPECT_NEAR(input.y, c.expected.y, 1e-5f) << c.yaw;
    }
}

}  // namespace

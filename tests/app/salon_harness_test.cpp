/*
 * Tests the salon harness itself: a clean start for each instance, a restart on the kept save,
 * waits measured in game time, scripted pointer input and driving the player. Each test owns a
 * SalonHarness, lets it run frames and reads the outcome from the engine's static classes, so a
 * pointer change shows only after a frame has run. StickWalker closes the loop for the driving
 * test: the harness moves the pointer, the walker turns that into movement, and the harness reads
 * the new position.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/lauch.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/vector3.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/support/log_capture.h"
#include "scene/world_data.h"
#include "support/salon_harness.h"

namespace {

using testsupport::SalonHarness;

// Walks on the ground the way the pointer is held away from the stick's centre, as the
// camera shows the ground (screen right is the camera's flat right, screen up its flat forward).
class StickWalker final : public engine::Behaviour {
public:
    // Must be set before the first Update with the button held, which reads it unchecked. It is
    // borrowed, so the harness has to outlive the walker's updates.
    testsupport::ScriptedPointer* pointer = nullptr;
    // Ground units per second at full deflection along one axis.
    float speed = 4.f;

    void Update() override {
        if (!engine::Input::GetMouseButton(0)) return;
        const engine::Vector3 mouse = engine::Input::MousePosition();
        const engine::Vector2 anchor = pointer->StickAnchor();
        // Deflection as a share of the stick's radius: with the anchor at x = 100 and a radius of
        // 50, a pointer at x = 125 gives 0.5.
        const float sx = (mouse.x - anchor.x) / pointer->StickRadius();
        const float sy = (mouse.y - anchor.y) / pointer->StickRadius();
        engine::Vector3 right = engine::Vector3::right();
        engine::Vector3 forward = engine::Vector3::forward();
        if (const engine::Camera* camera = engine::Camera::Main()) {
            right = Flat(camera->GetTransform()->Right());
            forward = Flat(camera->GetTransform()->Forward());
            if (forward.Magnitude() < 1e-3f) forward = Flat(camera->GetTransform()->Up());
        }
        // Scaling by the frame time keeps the speed independent of the frame rate: a full push
        // along one axis for 1/60 s moves 4 / 60, about 0.067 units.
        const engine::Vector3 step =
            (right * sx + forward * sy) * (speed * engine::Time::DeltaTime());
        GetTransform()->Position(GetTransform()->Position() + step);
    }

private:
    static engine::Vector3 Flat(engine::Vector3 v) {
        const engine::Vector3 flat{v.x, 0.f, v.z};
        return flat * (1.f / flat.Magnitude());
    }
};

// How many references of this type are currently taken from the pool. Types are compared by
// address, and a type without a pool counts as 0.
int InUse(const Loomkit::Type& type) {
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
        if (info.Type() == &type) return info.UsingReferenceCount();
    return 0;
}

TEST(SalonHarness, ReachesBattleAndEveryNewSalonStartsFromAFreshProcess) {
    testsupport::LogCapture log;
    // One run could not show a leak. The first leaves "harness.probe" and a loaded world behind,
    // and the second must see neither.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        SalonHarness salon;
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("harness.probe")) << "the last run's save is gone";
        EXPECT_EQ(Lauch::SystemSet, nullptr) << "set once this run's tables load";
        EXPECT_EQ(Lauch::World, nullptr);
        EXPECT_EQ(salon.SavePath(), "");
        ASSERT_TRUE(salon.RunToBattle());
        EXPECT_TRUE(salon.InBattle());
        EXPECT_NE(Lauch::World, nullptr);
        // A count carried over from the first run would make this 2 in the second.
        EXPECT_EQ(InUse(Loomkit::Type::Of<WorldData>()), 1)
            << "the shown world's data, counted from this run only";
        engine::PlayerPrefs::SetInt("harness.probe", 1);
    }
    // The harness was destroyed at the end of the loop body, so these check its teardown rather
    // than a new start.
    EXPECT_EQ(Lauch::App, nullptr);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST(SalonHarness, RestartComesBackOnTheSameSaveInMemoryAndOnFile) {
    testsupport::LogCapture log;
    for (const bool saveFile : {false, true}) {
        SCOPED_TRACE(saveFile ? "file" : "memory");
        SalonHarness::Options options;
        options.saveFile = saveFile;
        SalonHarness salon(options);
        EXPECT_EQ(salon.SavePath().empty(), !saveFile);
        ASSERT_TRUE(salon.RunToBattle());
        engine::PlayerPrefs::SetInt("harness.probe", 7);
        salon.Restart();
        // The frame count starts again while the probe value survives: a restart renews the
        // process state but not the save.
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("harness.probe"), 7);
        // The default of 1 makes a lost key fail here instead of passing as 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("isFirstLogin", 1), 0) << "the first run saved it";
        ASSERT_TRUE(salon.RunToBattle());
    }
}

TEST(SalonHarness, RunUntilChecksBeforeEachFrameAndGivesUpAfterTheGameTime) {
    SalonHarness salon;
    EXPECT_TRUE(salon.RunUntil([] { return true; }, 1.0));
    EXPECT_EQ(engine::Time::FrameCount(), 0) << "no frame when the condition already holds";
    EXPECT_FALSE(salon.RunUntil([] { return false; }, 0.5));
    // The wait can only end on a whole frame, hence the tolerance of one frame.
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.5, 1.0 / 60.0);
    int frames = 0;
    // The condition is checked four times: 1, 2 and 3 are each followed by a frame, and 4 ends the
    // wait without one. Three frames add 0.05 s, so the clock stands at about 0.55 s.
    EXPECT_TRUE(salon.RunUntil([&] { return ++frames > 3; }, 1.0));
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.5 + 3.0 / 60.0, 1e-3);
    // An event that never comes must end the wait with false once its time is up.
    EXPECT_FALSE(salon.WaitGuideFinish("NoSuchGuideEvent", 0.1));
}

TEST(SalonHarness, TapsDragsAndTheStickReachTheGameAsMouseInput) {
    SalonHarness salon;
    // Press only scripts the input; the button-down state is visible in the frame that the
    // following Step runs.
    salon.Pointer().Press({100.f, 200.f});
    salon.Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::MousePosition(), engine::Vector3(100.f, 200.f, 0.f));
    salon.Pointer().Release();
    salon.Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));

    const engine::Vector2 anchor = salon.Pointer().StickAnchor();
    const float radius = salon.Pointer().StickRadius();
    // The last case goes beyond the stick's range: each axis is clamped by itself, so (3, -3)
    // becomes (1, -1), the corner of a square rather than a point on the circle.
    const struct {
        engine::Vector2 stick;
        engine::Vector2 expected;
    } cases[] = {{{1.f, 0.f}, {anchor.x + radius, anchor.y}},
                 {{0.f, -0.5f}, {anchor.x, anchor.y - radius * 0.5f}},
                 {{3.f, -3.f}, {anchor.x + radius, anchor.y - radius}}};
    // This uses up the initial press at the anchor, so that the cases below start with the stick
    // already held.
    salon.Pointer().Steer({1.f, 1.f});
    salon.Step();
    EXPECT_EQ(engine::Input::MousePosition(), engine::Vector3(anchor.x, anchor.y, 0.f))
        << "the first call only presses";
    for (const auto& c : cases) {
        salon.Pointer().Steer(c.stick);
        salon.Step();
        EXPECT_TRUE(engine::Input::GetMouseButton(0));
        EXPECT_EQ(engine::Input::MousePosition(), engine::Vector3(c.expected.x, c.expected.y, 0.f));
    }
    salon.Pointer().Release();
    // Drag runs its own frames, including the one with the release, so the button-up state can be
    // read without another Step.
    salon.Drag({10.f, 10.f}, {110.f, 60.f}, 4);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(engine::Input::MousePosition(), engine::Vector3(110.f, 60.f, 0.f));
}

TEST(SalonHarness, DrivesThePlayerToAPointOnTheGroundAndLetsGoOfTheStick) {
    testsupport::LogCapture log;
    SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    engine::GameObject* player = engine::GameObject::Create("Walker");
    player->AddComponent<StickWalker>()->pointer = &salon.Pointer();
    // From here on the harness steers by the walker's transform instead of the game's own player.
    salon.SetPlayerLocator([player] { return player->GetTransform(); });
    ASSERT_EQ(salon.Player(), player->GetTransform());
    // The second leg starts where the first ended: from (3, 2) to (-1, -4) is about 7.2 units,
    // some 1.8 s at 4 units a second and well within the 5 s allowed.
    for (const engine::Vector3 target :
         {engine::Vector3(3.f, 0.f, 2.f), engine::Vector3(-1.f, 0.f, -4.f)}) {
        EXPECT_TRUE(salon.DrivePlayerTo(target, 5.0, 0.2f));
        const engine::Vector3 at = player->GetTransform()->Position();
        EXPECT_NEAR(at.x, target.x, 0.2f);
        EXPECT_NEAR(at.z, target.z, 0.2f);
        // A stick still held would carry the walker on past the target in later frames.
        EXPECT_FALSE(salon.Pointer().Held());
    }
    // Half a second at this speed covers only a few units, so the drive has to give up and return
    // false.
    EXPECT_FALSE(salon.DrivePlayerTo({1000.f, 0.f, 0.f}, 0.5)) << "too far for half a second";
}

}  // namespace

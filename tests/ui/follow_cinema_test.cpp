/*
 * Drives the camera module by hand through its request queue: a request is taken, waits out its
 * delay, flies to its target, holds there until its time or predicate ends it, and the point then
 * returns to the player. Every frame lasts exactly 1/60 s, so the tests turn seconds into frame
 * counts and compare those. Most checks read the position of the follow node, which the virtual
 * camera follows, and CanMove, which is false while a request is being served.
 */
#include <gtest/gtest.h>

#include "support/global_state.h"

#include <memory>

#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/virtual_camera.h"
#include "engine/time/time.h"
#include "scene/control_cinma_event.h"
#include "ui/camera/follow_cinema.h"

namespace {

using engine::Vector3;

// The camera module stepped frame by frame at 60 frames a second.
class FollowCinemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is reset before its step is fixed, so that time left by an earlier test cannot
        // shift the frame counts.
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(1.f / 60.f);
        engine::Scene::SetActive(scene.get());
        rig = engine::GameObject::Create("Virtual Camera")->AddComponent<engine::VirtualCamera>();
        rig->OrthographicSize(45.f);
        player = engine::GameObject::Create("Player")->GetTransform();
        target = engine::GameObject::Create("Target")->GetTransform();
        target->Position({36.f, 0.f, 0.f});
        cinema.Init();
        cinema.Load();
        // The player is handed over only after Init and Load; without requests the follow node
        // sits on it.
        cinema.SetClientControl(player);
    }
    void TearDown() override {
        // Shut down while the scene still exists, because the module refers to objects that live
        // in it.
        cinema.Shutdown();
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame is begun before the update so that the deltas passed on belong to this
            // frame.
            engine::Time::BeginFrame(0);
            cinema.OnUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        }
    }
    Vector3 Point() const { return cinema.followNode->Position(); }
    // Frames stepped until the condition holds (at most limit).
    template <class F>
    int FramesUntil(F condition, int limit = 600) {
        // The condition is tested before each step, so one that already holds gives 0; one that
        // never holds gives the limit, which the tests' expected counts would expose.
        int frames = 0;
        while (!condition() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Camera");
    engine::VirtualCamera* rig = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* target = nullptr;
    FollowCinema cinema;
};

TEST_F(FollowCinemaTest, WithoutRequestsThePointSitsOnThePlayerEveryFrame) {
    EXPECT_EQ(rig->Follow(), cinema.followNode.Get());
    for (int i = 0; i < 10; ++i) {
        player->Position({static_cast<float>(i) * 1.5f, 0.f, static_cast<float>(-i)});
        Step();
        EXPECT_EQ(Point(), player->Position());
        EXPECT_TRUE(cinema.CanMove());
    }
}

TEST_F(FollowCinemaTest, ADelayedRequestHoldsStillThenFliesAt180UnitsASecond) {
    cinema.AddControlEvent(ControlCinmaEvent::Create(target, 1.f, 0.2f, 0.f));
    Step();  // taken; the delay starts
    EXPECT_FALSE(cinema.CanMove());
    const int held = FramesUntil([&] { return Point() != Vector3::zero(); });
    EXPECT_NEAR(held, 12, 1) << "0.2 s of stillness";
    // The wait above ended on the frame that first moved the point, so that frame is added back:
    // 36 / 180 = 0.2 s, or 12 frames.
    const int flown = FramesUntil([&] { return Point() == target->Position(); }) + 1;
    EXPECT_NEAR(flown, 12, 1) << "36 units at 180 units/s take 0.2 s";
    EXPECT_FALSE(cinema.CanMove());
}

TEST_F(FollowCinemaTest, ADurationRequestEndsThatLongAfterArrivalAndTheLensReturns) {
    const float initial = rig->OrthographicSize();
    cinema.AddControlEvent(ControlCinmaEvent::Create(target, 2.f, 0.f, 20.f));
    Step();
    FramesUntil([&] { return Point() == target->Position(); });
    // Counting starts on arrival, so the flight is excluded and 2 s should give 120 frames.
    const int holding = FramesUntil([&] { return cinema.CanMove(); });
    EXPECT_NEAR(holding, 120, 2) << "2 s after the camera stopped, not after queuing";
    EXPECT_NEAR(rig->OrthographicSize(), 20.f, 0.5f) << "zoomed while showing";
    EXPECT_TRUE(cinema.isBack);
    // CanMove is already true while the point is still flying home; isBack marks that stretch, and
    // only after it does the point match the player.
    FramesUntil([&] { return !cinema.isBack; });
    EXPECT_EQ(Point(), player->Position()) << "flew back to the player";
    // The lens eases back more slowly than the point, so it gets two more seconds to reach its
    // initial 45.
    Step(120);
    EXPECT_NEAR(rig->OrthographicSize(), initial, 0.05f);
}

TEST_F(FollowCinemaTest, TwoQueuedRequestsAreServedOneAfterTheOtherEachWithItsDelay) {
    bool firstMayEnd = false;
    engine::Transform* second = engine::GameObject::Create("Second")->GetTransform();
    // Placed away from the first target, so that any movement after the delay shows up as a
    // changed point.
    second->Position({0.f, 0.f, 18.f});
    cinema.AddControlEvent(ControlCinmaEvent::Create(
        target, [&] { return firstMayEnd; }, 0.f, 0.f));
    cinema.AddControlEvent(ControlCinmaEvent::Create(second, 0.5f, 0.5f, 0.f));
    Step(60);
    EXPECT_EQ(Point(), target->Position()) << "the first holds while its predicate is false";
    EXPECT_EQ(cinema.ControlCinmaEventList.size(), 1u) << "the second waits";
    firstMayEnd = true;
    Step(2);  // the first ends, the second is taken on the next idle frame
    EXPECT_TRUE(cinema.ControlCinmaEventList.empty());
    const Vector3 whereTaken = Point();
    // Measured from wherever the point was when the second request was taken; 0.5 s of stillness
    // is 30 frames.
    const int held = FramesUntil([&] { return Point() != whereTaken; });
    EXPECT_NEAR(held, 30, 2) << "the second's own 0.5 s delay";
    FramesUntil([&] { return cinema.CanMove(); });
    EXPECT_EQ(cinema.currentConrolData, nullptr);
}

TEST_F(FollowCinemaTest, TheWorldsTimedMovesAreQueuedRequestsOfTheSameCamera) {
    ASSERT_EQ(WorldSceneHooks::Camera, &cinema);
    ASSERT_EQ(IFollowCinema::Current(), &cinema);
    // The hook builds the request itself from a 2 s duration and a 0.1 s delay, so the hold again
    // lasts about 120 frames after arrival.
    WorldSceneHooks::Camera->FollowFor(target, 2.f, 0.1f, true);
    Step();
    EXPECT_FALSE(cinema.CanMove());
    FramesUntil([&] { return Point() == target->Position(); });
    EXPECT_NEAR(FramesUntil([&] { return cinema.CanMove(); }), 120, 2);
    // TearDown calls Shutdown once more, so it has to tolerate a second call.
    cinema.Shutdown();
    EXPECT_EQ(WorldSceneHooks::Camera, nullptr);
    EXPECT_EQ(IFollowCinema::Current(), nullptr);
}

TEST_F(FollowCinemaTest, ARequestWhoseTargetIsDestroyedEndsInsteadOfHoldingForever) {
    cinema.AddControlEvent(ControlCinmaEvent::Create(
        target, [] { return false; }, 0.f, 0.f));
    // At 3 units a frame, five frames cover at most 15 of the 36 units, so the target is destroyed
    // in mid-flight. The predicate never returns true, which leaves the lost target as the only
    // reason to end.
    Step(5);
    EXPECT_FALSE(cinema.CanMove());
    engine::Object::DestroyImmediate(target->GetGameObject());
    Step(2);
    EXPECT_TRUE(cinema.CanMove());
}

}  // namespace

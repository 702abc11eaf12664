/*
 * Checks that RoutineStarter runs routines on a shared "RoutineHost" object and makes a new one
 * once the old one has been disabled. The test starts a counting routine, steps frames by hand,
 * switches the host off and starts another routine. The counters show how often each routine was
 * resumed, and the instance ids tell the two hosts apart.
 */
#include "framework/runtime/components/routine_starter.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <memory>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/runtime/components/routine_runner.h"

using LoomkitRuntime::RoutineStarter;

namespace {

// The coroutine keeps the pointer across each co_yield, so the int must still be alive whenever
// the routine is resumed.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_yield nullptr;
    }
}

class RoutineStarterTest : public ::testing::Test {
protected:
    RoutineStarterTest() { engine::Time::Reset(); }
    ~RoutineStarterTest() override { testsupport::GlobalState::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(platform);
    }
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
};

}  // namespace

TEST_F(RoutineStarterTest, RunsOnASharedHostThatIsRemadeWhenGone) {
    int frames = 0;
    const auto handle = RoutineStarter::Start(CountFrames(&frames));
    auto* host = engine::GameObject::Find("RoutineHost");
    ASSERT_NE(host, nullptr);
    const int hostId = host->GetInstanceID();
    Frames(3);
    // Start already runs the routine up to its first co_yield, which counts 1; the three frames
    // add 3.
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(handle.IsRunning());

    host->SetActive(false);
    EXPECT_FALSE(handle.IsRunning()) << "a disabled runner stops its routines";
    EXPECT_EQ(RoutineStarter::Runner(), nullptr);
    Frames(1);
    EXPECT_EQ(frames, 4);

    int again = 0;
    RoutineStarter::Start(CountFrames(&again));
    auto* runner = RoutineStarter::Runner();
    ASSERT_NE(runner, nullptr);
    // Both hosts carry the same name, so only the id proves that this is a new object.
    EXPECT_NE(runner->GetGameObject()->GetInstanceID(), hostId);
    EXPECT_EQ(runner->GetGameObject()->Name(), "RoutineHost");
    Frames(2);
    EXPECT_EQ(again, 3);
}

/*
 * Checks when coroutines started on a behaviour resume, and what ends them. Every test drives the
 * real frame loop with a fixed step of 0.1 seconds, so waits turn into exact frame counts. The
 * routines write to counters, frame lists or logs owned by the test body, which then compares them
 * with the expected order. Those targets are held by reference, so a routine must be finished or
 * cleared before its target goes out of scope if more frames are to run.
 */
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"
#include "engine/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

class RoutineHost : public Behaviour {};

// Notes the frame on which each step resumed.
Routine Steps(std::vector<int>& frames, Routine::Wait::Kind kind, float seconds) {
    frames.push_back(Time::FrameCount());
    for (int i = 0; i < 2; ++i) {
        if (kind == Routine::Wait::Kind::Seconds) co_yield WaitForSeconds{seconds};
        if (kind == Routine::Wait::Kind::Realtime) co_yield WaitForSecondsRealtime{seconds};
        if (kind == Routine::Wait::Kind::NextFrame) co_yield nullptr;
        frames.push_back(Time::FrameCount());
    }
}

class RoutineTest : public ObjectTest {
protected:
    RoutineTest() {
        // At this step 0.3 seconds is three frames.
        Time::FixedFrameDelta(0.1f);
        host = GameObject::Create("host")->AddComponent<RoutineHost>();
    }
    // Drops leftover routines before the base fixture is torn down, as a derived destructor runs
    // first.
    ~RoutineTest() override { RoutineScheduler::Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(platform);
    }
    NullPlatform platform;
    RoutineHost* host = nullptr;
};

TEST_F(RoutineTest, WaitsUnderTimeScaleZeroAndOne) {
    using Kind = Routine::Wait::Kind;
    struct Case {
        const char* name;
        Kind kind;
        float seconds;
        float scale;
        std::vector<int> frames;
    } cases[] = {
        {"next frame", Kind::NextFrame, 0, 1, {0, 1, 2}},
        {"next frame, paused", Kind::NextFrame, 0, 0, {0, 1, 2}},
        {"seconds", Kind::Seconds, 0.3f, 1, {0, 3, 6}},
        {"seconds, paused", Kind::Seconds, 0.3f, 0, {0}},
        {"seconds, zero", Kind::Seconds, 0.0f, 1, {0, 1, 2}},
        {"realtime", Kind::Realtime, 0.3f, 1, {0, 3, 6}},
        {"realtime, paused", Kind::Realtime, 0.3f, 0, {0, 3, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the frame count so that each case's list begins at 0; the step and scale are
        // then set again.
        Time::Reset();
        Time::FixedFrameDelta(0.1f);
        Time::TimeScale(c.scale);
        std::vector<int> frames;
        host->StartRoutine(Steps(frames, c.kind, c.seconds));
        // Runs past frame 6, the last one expected, so a step that comes late still shows up as a
        // wrong frame.
        Frames(8);
        EXPECT_EQ(c.frames, frames);
        // The paused case is still waiting here and refers to this pass's frames vector, so it
        // must go before the vector does.
        RoutineScheduler::Clear();
    }
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, EndsWithTheBehaviourOrByHandle) {
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    Frames(2);
    // One tick on starting and one for each of the two frames.
    EXPECT_EQ(3, a);
    host->StopRoutine(first);
    Frames(1);
    EXPECT_EQ(3, a);
    EXPECT_EQ(4, b);
    EXPECT_FALSE(first.IsRunning());

    // Disabling ends the remaining routine for good; enabling again later doesn't bring it back,
    // so a new one is started.
    host->Enabled(false);
    Frames(1);
    EXPECT_EQ(4, b);
    EXPECT_EQ(0u, RoutineScheduler::Count());
    EXPECT_FALSE(host->StartRoutine(Forever(a)));  // refused while disabled

    host->Enabled(true);
    host->StartRoutine(Forever(a));
    // The host is destroyed along with its object, so the pointer must not be used after this.
    Object::DestroyImmediate(host->GetGameObject());
    EXPECT_EQ(0u, RoutineScheduler::Count());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child starts");
    co_yield nullptr;
    log.push_back("child ends");
}

// Waits in turn on a nested routine, on one already running, and on a condition this test never
// meets, since the log ends with six entries.
Routine Parent(std::vector<std::string>& log, RoutineHandle other) {
    log.push_back("parent starts");
    co_yield Child(log);
    log.push_back("parent after child");
    co_yield other;
    log.push_back("parent after other");
    co_yield WaitUntil{[&log] { return log.size() > 100; }};
}

Routine Timer(std::vector<std::string>& log) {
    co_yield WaitForSeconds{0.5f};
    log.push_back("timer done");
}

TEST_F(RoutineTest, WaitsForNestedAndOtherRoutines) {
    std::vector<std::string> log;
    RoutineHandle timer = host->StartRoutine(Timer(log));
    RoutineHandle parent = host->StartRoutine(Parent(log, timer));
    EXPECT_EQ((std::vector<std::string>{"parent starts", "child starts"}), log);
    // The child ends in frame 1, but the parent resumes only in frame 2.
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"parent starts", "child starts", "child ends"}), log);
    Frames(1);
    EXPECT_EQ("parent after child", log.back());
    // This reaches frame 5, where the timer's 0.5 seconds are up.
    Frames(3);
    // The waiting routine resumes in the pass where the timer ends.
    EXPECT_EQ((std::vector<std::string>{"timer done", "parent after other"}),
              std::vector<std::string>(log.end() - 2, log.end()));
    EXPECT_TRUE(parent.IsRunning());  // held by WaitUntil
    host->StopRoutine(parent);
    EXPECT_EQ(0u, RoutineScheduler::Count());
}

class Watcher : public Behaviour {
public:
    // Must be set before the first frame, as both callbacks use it unchecked.
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late"); }
    void OnDestroy() override { log->push_back("destroyed"); }
};

Routine AtEndOfFrame(std::vector<std::string>& log, GameObject* doomed) {
    // Runs before the frame starts, yet the object still gets its LateUpdate: the destroy is held
    // back to the end of the frame.
    Object::Destroy(doomed);
    co_yield WaitForEndOfFrame{};
    log.push_back("end of frame");
}

Routine Throws() {
    co_yield nullptr;
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateAndBeforeDestroys) {
    std::vector<std::string> log;
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Watcher>()->log = &log;
    Frames(1);
    // Discards what the setup frame logged.
    log.clear();
    host->StartRoutine(AtEndOfFrame(log, doomed));
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"late", "end of frame", "destroyed"}), log);

    host->StartRoutine(Throws());
    // The exception is thrown in the first of these frames and must neither reach the test nor
    // leave the routine registered.
    Frames(2);
    EXPECT_EQ(0u, RoutineScheduler::Count());
}

TEST_F(RoutineTest, InvokeAfterScaledSecondsAndRepeating) {
    int once = 0, repeated = 0;
    host->Invoke([&once] { ++once; }, 0.25f);
    host->InvokeRepeating([&repeated] { ++repeated; }, 0.1f, 0.2f);
    // Time is now 0.2: the repeating call ran at 0.1 and is next due at 0.3, 0.5 and 0.7, while
    // the single call at 0.25 falls to frame 3.
    Frames(2);
    EXPECT_EQ(0, once);
    EXPECT_EQ(1, repeated);
    Frames(1);
    EXPECT_EQ(1, once);
    EXPECT_EQ(2, repeated);
    Frames(4);
    EXPECT_EQ(1, once);
    EXPECT_EQ(4, repeated);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    Frames(4);
    EXPECT_EQ(4, repeated);
}

}  // namespace
}  // namespace engine

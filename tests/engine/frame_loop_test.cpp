#include "engine/app/frame_loop.h"
#include "engine/app/app_settings.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FrameLoopTest : public ObjectTest {
protected:
    // Hooks in these tests capture locals of the test body by reference. Those are gone by now, so
    // no hook may stay registered.
    ~FrameLoopTest() override { FrameLoop::ClearHooks(); }
    NullPlatform platform;
};

class Updater : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(FrameLoopTest, PhasesRunInFrameOrderAroundBehaviours) {
    std::vector<std::string> log;
    const FramePhase phases[] = {FramePhase::Commit, FramePhase::Render,    FramePhase::EndOfFrame,
                                 FramePhase::Tweens, FramePhase::Animators, FramePhase::Routines,
                                 FramePhase::Input,  FramePhase::FixedStep};
    for (FramePhase phase : phases)
        FrameLoop::Register(phase, "probe",
                            [&log, phase] { log.push_back(FramePhaseName(phase)); });
    GameObject::Create("o")->AddComponent<Updater>()->log = &log;
    Time::FixedFrameDelta(0.02f);
    FrameLoop::RunFrame(platform);
    EXPECT_EQ(
        (std::vector<std::string>{"Input", "FixedStep", "Update", "Routines", "Tweens", "Animators",
                                  "LateUpdate", "EndOfFrame", "Render", "Commit"}),
        log);
    // A name has to be unique only within its phase: the loop above used "probe" for eight phases,
    // yet a second one for Input throws.
    EXPECT_THROW(FrameLoop::Register(FramePhase::Input, "probe", [] {}), std::logic_error);
    EXPECT_TRUE(FrameLoop::Unregister(FramePhase::Input, "probe"));
    EXPECT_FALSE(FrameLoop::IsRegistered(FramePhase::Input, "probe"));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    FrameLoop::Register(FramePhase::FixedStep, "count", [&steps] { ++steps; });
    // Steps come every 0.02 s of scaled time: 60 frames of 1/60 s at scale 1 make 1 s and 50
    // steps, and 10 frames of 0.05 s at scale 2 make 0.5 s unscaled but 1 s scaled, again 50.
    // Scale 0 stops the steps, not the frames.
    struct Case {
        float scale;
        float frameDelta;
        int frames;
        int steps;
        double time, unscaledTime;
    } cases[] = {
        {1.0f, 1.0f / 60.0f, 60, 50, 1.0, 1.0},
        {0.0f, 1.0f / 60.0f, 60, 0, 0.0, 1.0},
        {2.0f, 0.05f, 10, 50, 1.0, 0.5},
    };
    for (const auto& c : cases) {
        Time::Reset();
        Time::TimeScale(c.scale);
        Time::FixedFrameDelta(c.frameDelta);
        steps = 0;
        EXPECT_EQ(c.frames, FrameLoop::Run(platform, {c.frames, 0.0}));
        EXPECT_EQ(c.steps, steps) << "scale " << c.scale;
        EXPECT_NEAR(c.time, Time::TimeSinceStart(), 1e-4);
        EXPECT_NEAR(c.unscaledTime, Time::UnscaledTime(), 1e-4);
        EXPECT_EQ(c.frames, Time::FrameCount());
    }
}

TEST_F(FrameLoopTest, RunStopsAtSecondsOrQuit) {
    Time::FixedFrameDelta(0.1f);
    EXPECT_EQ(20, FrameLoop::Run(platform, {0, 2.0}));
    FrameLoop::Register(FramePhase::Update, "quit", [] {
        if (Time::FrameCount() == 25) FrameLoop::Quit();
    });
    // The frame count carries on from the 20 frames above, so the hook quits at frame 25, after 5
    // more.
    EXPECT_EQ(5, FrameLoop::Run(platform, {100, 0.0}));
}

// A window that quits after a number of polls and counts the pauses in between.
class PollLimitedPlatform final : public Platform {
public:
    explicit PollLimitedPlatform(int polls) : m_Polls(polls) {}
    // With 3 polls, the first three calls return false and the fourth returns true, which ends the
    // loop.
    bool PollEvents() override { return m_Polls-- <= 0; }
    void WaitWhilePaused() override { ++waits; }
    WindowSize GetWindowSize() const override { return {1, 1}; }
    bool Screenshot(const std::string&) override { return false; }
    bool Headless() const override { return false; }
    int waits = 0;

private:
    int m_Polls;
};

TEST_F(FrameLoopTest, WithoutFocusOnlyRunningInBackgroundStepsFrames) {
    struct Case {
        bool runInBackground;
        bool focused;
        long long frames;
    };
    const Case cases[] = {{false, false, 0}, {false, true, 3}, {true, false, 3}};
    Time::FixedFrameDelta(0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "background " << c.runInBackground << ", focused " << c.focused);
        std::vector<std::string> log;
        Updater* updater = GameObject::Create("o")->AddComponent<Updater>();
        updater->log = &log;
        AppSettings::RunInBackground(c.runInBackground);
        AppSettings::Focused(c.focused);
        PollLimitedPlatform window(3);
        EXPECT_EQ(c.frames, FrameLoop::Run(window, {}));
        EXPECT_EQ(c.frames, static_cast<long long>(log.size()) / 2)
            << "Update and LateUpdate per frame";
        // Each of the three polls leads to either a frame or a pause, so both counts add up to 3.
        EXPECT_EQ(3 - c.frames, window.waits);
        // The updater points at this iteration's log, so it has to be destroyed before the log
        // goes out of scope.
        Object::DestroyImmediate(updater->GetGameObject());
    }
    AppSettings::Reset();
}

TEST_F(FrameLoopTest, APausedLoopStillEndsOnQuit) {
    AppSettings::RunInBackground(false);
    AppSettings::Focused(false);
    PollLimitedPlatform window(1000);
    FrameLoop::OnPaused([&window] {
        if (window.waits == 2) FrameLoop::Quit();
    });
    EXPECT_EQ(0, FrameLoop::Run(window, {}));
    EXPECT_EQ(2, window.waits);
    // The hook refers to the local window and must be gone before it.
    FrameLoop::OnPaused(nullptr);
    AppSettings::Reset();
}

}  // namespace
}  // namespace engine

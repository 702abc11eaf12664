/*
 * Drives ResolutionComponent with scripted frame times and a fake screen, and checks that a long
 * spell of low frame rate lowers the resolution once. The fixture puts its own screen hooks, log
 * capture and frame delta in place, so a run is repeatable. A test makes the component, runs
 * frames, then reads the recorded switches and log lines. The hooks and the capture point into the
 * fixture, so its destructor body unhooks them before the members are destroyed.
 */
#include "framework/runtime/components/resolution_component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/runtime/components/default_log_helper.h"

using LoomkitRuntime::ResolutionComponent;

namespace {

struct Switch {
    int width;
    int height;
    bool operator==(const Switch&) const = default;
};

// A device of 1080 x 2340 whose frame rate follows a script of frame times.
class ResolutionTest : public ::testing::Test {
protected:
    ResolutionTest() {
        engine::Time::Reset();
        engine::Logger::SetConsole(false);
        engine::Logger::SetCapture(
            [](engine::LogLevel, std::string_view message, void* context) {
                static_cast<std::vector<std::string>*>(context)->emplace_back(message);
            },
            &lines);
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());
        ResolutionComponent::SetScreen(
            [] {
                return ResolutionComponent::ScreenSize{1080, 2340};
            },
            [this](int w, int h, bool) {
                switches.push_back({w, h});
            });
    }
    ~ResolutionTest() override {
        ResolutionComponent::SetScreen({}, {});
        Loomkit::LoomkitLog::SetLogHelper(nullptr);
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetConsole(true);
        engine::Time::FixedFrameDelta(0);
        // The drop sets the fixed step to 0.04, so it goes back to 0.02 here for the tests that
        // follow.
        engine::Time::FixedDeltaTime(0.02f);
        engine::DestroyQueue::Clear();
    }
    // Runs `seconds` of frames at `fps`.
    void Run(float fps, float seconds) {
        // 15 fps for 9 s gives 135 frames of 1/15 s each; a fractional product is cut down to
        // whole frames.
        engine::Time::FixedFrameDelta(1.0f / fps);
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i)
            engine::FrameLoop::RunFrame(platform);
    }
    ResolutionComponent* Make(bool check) {
        auto* component =
            engine::GameObject::Create("Resolution")->AddComponent<ResolutionComponent>();
        component->isStartCheck = check;
        return component;
    }

    std::vector<std::string> lines;
    std::vector<Switch> switches;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
};

}  // namespace

TEST_F(ResolutionTest, DropsOnceAfterTenSecondsOfLowFrameRate) {
    auto* component = Make(true);
    EXPECT_EQ(lines.front(), "now ResolutionRatio width:1080 height:2340");
    Run(15, 9);
    EXPECT_TRUE(switches.empty()) << "not before 10 s";
    Run(15, 3);
    // The two runs add up to 12 s, past the 10 s mark. Both sides shrink to 2/3 (1080 to 720, 2340
    // to 1560), so the aspect ratio holds.
    EXPECT_EQ(switches, (std::vector<Switch>{{720, 1560}}));
    EXPECT_EQ(lines.back(), "reduce ResolutionRatio width:720 height:1560");
    EXPECT_FALSE(component->isStartCheck);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.04f);
    Run(10, 10);
    EXPECT_EQ(switches.size(), 1u) << "only once per run";
}

TEST_F(ResolutionTest, KeepsTheResolutionWhenFastEnoughOrNotChecking) {
    const struct {
        bool check;
        float fps;
    } cases[] = {{true, 30}, {true, 23}, {false, 10}};
    for (const auto& c : cases) {
        // The old scene must go first: assigning straight away would build the second scene while
        // the first still existed.
        scene.reset();
        scene = std::make_unique<engine::Scene>("Test");
        Make(c.check);
        Run(c.fps, 14);
        EXPECT_TRUE(switches.empty()) << c.fps << " " << c.check;
    }
}

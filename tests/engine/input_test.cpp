/*
 * Tests input state frame by frame, using a scripted backend in place of a real device. Events are
 * scheduled for numbered frames, Input::Update takes in those of one frame, and the test then
 * reads what a game would see. The same backend can load a recorded file, which lets one test
 * compare a live run with its replay. Input is static, so the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"

namespace engine {
namespace {

using K = InputEventKind;

class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override {
        Input::Reset();
        std::filesystem::remove(path);
    }
    ScriptInputBackend* UseScript() {
        auto backend = std::make_unique<ScriptInputBackend>();
        // The pointer is taken before ownership moves to Input, and is good only as long as Input
        // keeps this backend.
        ScriptInputBackend* raw = backend.get();
        Input::SetBackend(std::move(backend));
        return raw;
    }
    // What the game can see of a frame, as text.
    static std::string Snapshot() {
        std::ostringstream out;
        const Vector3 m = Input::MousePosition();
        out << m.x << ',' << m.y << ' ' << Input::GetMouseButtonDown(0) << Input::GetMouseButton(0)
            << Input::GetMouseButtonUp(0) << ' ' << Input::GetAxis("Mouse ScrollWheel");
        for (const Touch& t : Input::Touches())
            out << " [" << t.fingerId << ' ' << static_cast<int>(t.phase) << ' ' << t.position.x
                << ',' << t.position.y << ']';
        return out.str();
    }
    std::string path =
        (std::filesystem::temp_directory_path() / ("input-" + std::to_string(::getpid()) + ".txt"))
            .string();
};

TEST_F(InputTest, RecordThenReplayGivesTheSameFrames) {
    ScriptInputBackend* script = UseScript();
    // Frames 3, 6, 9 and 12 have no events, so the replay must also reproduce idle frames. Frames
    // 5 and 8 have two events each, and fingers 2 and 5 are down together from frame 8, which
    // tests order within a frame and separate tracking of touches.
    const std::vector<std::pair<int, InputEvent>> events = {
        {1, {K::MouseMove, 0, 10.5f, 20.25f, 0}},
        {2, {K::MouseDown, 0, 11, 21, 0}},
        {4, {K::MouseMove, 0, 40, 60, 0}},
        {5, {K::MouseUp, 0, 41, 61, 0}},
        {5, {K::Scroll, 0, 0, 0, -2}},
        {7, {K::TouchDown, 2, 100, 200, 0}},
        {8, {K::TouchMove, 2, 110, 190, 0}},
        {8, {K::TouchDown, 5, 300, 300, 0}},
        {10, {K::TouchUp, 2, 111, 189, 0}},
        {11, {K::TouchCancel, 5, 300, 300, 0}},
    };
    for (const auto& [frame, e] : events) script->Schedule(frame, e);
    Input::StartRecording(path);
    std::vector<std::string> live;
    for (int frame = 1; frame <= 12; ++frame) {
        Input::Update(frame);
        live.push_back(Snapshot());
    }
    Input::StopRecording();

    Input::Reset();
    UseScript()->Load(path);
    std::vector<std::string> replayed;
    for (int frame = 1; frame <= 12; ++frame) {
        Input::Update(frame);
        replayed.push_back(Snapshot());
    }
    EXPECT_EQ(replayed, live);
}

TEST_F(InputTest, TouchPhasesAndMouseEdgesOverFrames) {
    ScriptInputBackend* script = UseScript();
    script->Schedule(1, {K::TouchDown, 1, 5, 5, 0});
    script->Schedule(3, {K::TouchMove, 1, 8, 9, 0});
    script->Schedule(4, {K::TouchUp, 1, 8, 9, 0});
    // Scheduled after events of later frames: the script doesn't need its events in frame order.
    script->Schedule(1, {K::MouseDown, 0, 1, 1, 0});
    script->Schedule(3, {K::MouseUp, 0, 1, 1, 0});
    struct Expected {
        int touches;
        TouchPhase phase;
        bool down, held, up;
    };
    // A touch without an event turns Stationary in frame 2, and a lifted one is still listed as
    // Ended in frame 4 before it vanishes in frame 5. The mouse edges last one frame each, and in
    // frame 3 the button is up and no longer held.
    const Expected frames[] = {
        {1, TouchPhase::Began, true, true, false},
        {1, TouchPhase::Stationary, false, true, false},
        {1, TouchPhase::Moved, false, false, true},
        {1, TouchPhase::Ended, false, false, false},
        {0, TouchPhase::Began, false, false, false},
    };
    for (int i = 0; i < 5; ++i) {
        Input::Update(i + 1);
        const Expected& e = frames[i];
        ASSERT_EQ(Input::TouchCount(), e.touches) << "frame " << i + 1;
        if (e.touches > 0) { EXPECT_EQ(Input::GetTouch(0).phase, e.phase) << "frame " << i + 1; }
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down) << "frame " << i + 1;
        EXPECT_EQ(Input::GetMouseButton(0), e.held) << "frame " << i + 1;
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up) << "frame " << i + 1;
    }
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputTest, MalformedReplayLineNamesFileAndLine) {
    {
        // The inner scope closes the stream, so the whole text is on disk before Load reads it.
        std::ofstream out(path);
        out << "# comment\n1 mousedown 0 1 2 0\n2 mousejump 0 1 2 0\n";
    }
    ScriptInputBackend script;
    try {
        script.Load(path);
        FAIL() << "a bad line was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        // The comment line counts too, which makes the bad line number 3.
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
    EXPECT_EQ(script.LastFrame(), -1) << "nothing of a bad file is kept";
}

}  // namespace
}  // namespace engine

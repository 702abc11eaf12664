/*
 * Runs the game through a shell and checks its screenshots, its handling of a malformed replay and
 * the input it records. The fixture's Run stores standard output and error together in one string
 * and returns the exit status, so a test calls it first and inspects the text afterwards. Only the
 * screenshot test opens a window, and it is skipped without a display; the others run headless.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image_file.h"

namespace {

namespace fs = std::filesystem;

class SalonWindow : public ::testing::Test {
protected:
    SalonWindow() {
        dir = fs::temp_directory_path() /
              ("salon-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~SalonWindow() override { fs::remove_all(dir); }

    // Runs the game with the arguments and a scratch save; returns the exit status.
    int Run(const std::string& arguments) {
        const std::string command = std::string(SALON_BIN_DIR) + "/salon --save " +
                                    (dir / "s.db").string() + " " + arguments + " 2>&1";
        // A test may call Run more than once, and text left from an earlier run could satisfy a
        // check meant for the later one.
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return -1;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
        // pclose returns a wait status, not the exit code. A shell ended by a signal has no exit
        // code and gives -1, the same as a failed popen, so neither can pass for success.
        const int raw = ::pclose(pipe);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir;
    std::string output;
};

TEST_F(SalonWindow, ScreenshotRunWritesTheFrameAndEnds) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP()
            << "No X display (DISPLAY unset): the window run needs Xvfb; run it through ./test";
    const std::string png = (dir / "shot.png").string();
    // Mesa's software GL keeps allocations until exit that the leak checker cannot name
    // (the render tests look away around GL for the same reason).
    const char* saved = std::getenv("ASAN_OPTIONS");
    // Copied before setenv is called, because changing the variable may invalidate the text that
    // getenv points to.
    const std::string options = saved != nullptr ? saved : "";
    ::setenv("ASAN_OPTIONS", (options + ":detect_leaks=0").c_str(), 1);
    // In the second case 0.5 s of play at 0.05 s a frame makes the 10 frames expected in the
    // output.
    struct Case {
        std::string length;
        std::string ran;
    };
    // The shot's frame given, and a time limit without one (the shot is the last frame).
    const Case cases[] = {{"--at-frame 4", "Ran 4 frames"},
                          {"--dt 0.05 --seconds 0.5", "Ran 10 frames"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Without this the image from the previous case could be loaded in place of a new one.
        // Removing a file that does not exist is no error.
        fs::remove(png);
        const int status = Run("--window 300x500 --screenshot " + png + " " + c.length);
        ASSERT_EQ(status, 0) << output;
        EXPECT_NE(output.find(c.ran), std::string::npos) << output;
        const auto image = engine::ImageFile::LoadPng(png);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), 300);
        EXPECT_EQ(image->Height(), 500);
    }
    if (saved != nullptr)
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
}

TEST_F(SalonWindow, MalformedReplayStopsTheRunNamingFileAndLine) {
    const std::string replay = (dir / "input.txt").string();
    std::ofstream(replay) << "3 mousedown 0 10 10 0\n4 mousedown zero\n";
    EXPECT_NE(Run("--headless --frames 5 --replay " + replay), 0);
    EXPECT_NE(output.find(replay), std::string::npos) << output;
    EXPECT_NE(output.find("line 2"), std::string::npos) << output;
}

TEST_F(SalonWindow, RecordingWritesTheReplayHeader) {
    const std::string record = (dir / "rec.txt").string();
    ASSERT_EQ(Run("--headless --frames 3 --record " + record), 0) << output;
    std::ifstream in(record);
    std::string first;
    std::getline(in, first);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(first.rfind("# salon input", 0), 0u) << first;
}

}  // namespace

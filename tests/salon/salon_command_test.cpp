/*
 * Runs the salon program as a separate process and judges it by its exit status, its output and
 * the files it leaves. The fixture gives each test its own temporary directory for the save and
 * the log. The statuses told apart are 0 for a completed run or the help text, 1 for a run that
 * cannot do what was asked, and 2 for bad arguments. Saved values are read back by running
 * salon-save on the save file after the game has ended.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

using Outcome = testsupport::ProgramRun;
using testsupport::RunProgram;

Outcome RunSalon(const std::string& arguments) { return RunProgram("salon", arguments); }
Outcome RunSalonSave(const std::string& arguments) { return RunProgram("salon-save", arguments); }

class SalonCommand : public ::testing::Test {
protected:
    // GoogleTest sets the current test info before it constructs the fixture, so the name is
    // available here. Together with the process id it keeps tests that run in parallel out of each
    // other's directory.
    SalonCommand() {
        dir = fs::temp_directory_path() /
              ("salon-command-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~SalonCommand() override { fs::remove_all(dir); }
    std::string Save() const { return (dir / "s.db").string(); }
    fs::path dir;
};

TEST_F(SalonCommand, BadArgumentsExitNonZeroNamingTheArgument) {
    // Each message is looked for anywhere in the output, so a short one such as --dt only requires
    // that the option is named. The --utc rows cover a date without a time, a day that does not
    // exist (30 February), hour 24, and an offset in place of Z.
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames 0", "--frames: must be a whole number of at least 1, got 0"},
        {"--frames ten", "--frames: must be a whole number of at least 1, got ten"},
        {"--seconds -1", "--seconds: must be a number above 0, got -1"},
        {"--frames 5 --seconds 2", "--frames excludes --seconds"},
        {"--window 12", "--window: window size must be WxH"},
        {"--language fr", "--language: fr not in {en,zh}"},
        {"--at-frame 3", "--at-frame requires --screenshot"},
        {"--until-world 2", "--until-world requires --autoplay"},
        {"--autoplay --until-world 0",
         "--until-world: must be a whole number of at least 1, got 0"},
        {"--replay /nonexistent/input.txt", "--replay"},
        {"--assets /nonexistent/assets", "--assets"},
        {"--bogus", "--bogus"},
        {"--dt 5", "--dt"},
        {"--consent maybe", "--consent"},
        {"--analytics /no/such/dir/a.jsonl",
         "cannot write the analytics file /no/such/dir/a.jsonl"},
        {"--ads fill=2", "--ads: 'fill' must be from 0 to 1"},
        {"--ads latency", "--ads: 'latency' must be key=value"},
        {"--utc 2026-12-30", "--utc: must be a UTC time like 2026-12-30T08:00:00Z, got 2026-12-30"},
        {"--utc 2026-02-30T08:00:00Z", "--utc: must be a UTC time"},
        {"--utc 2026-12-30T24:00:00Z", "--utc: must be a UTC time"},
        {"--utc 2026-12-30T08:00:00+01:00", "--utc: must be a UTC time"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunSalon(c.arguments);
        EXPECT_EQ(2, outcome.status) << c.arguments;
        EXPECT_NE(std::string::npos, outcome.output.find(c.message)) << c.arguments << "\n"
                                                                     << outcome.output;
    }
}

TEST_F(SalonCommand, HelpListsTheOptions) {
    const Outcome outcome = RunSalon("--help");
    EXPECT_EQ(0, outcome.status);
    for (const char* option :
         {"--headless", "--frames",   "--seconds",    "--dt",        "--seed",    "--save",
          "--assets",   "--language", "--autoplay",   "--record",    "--replay",  "--screenshot",
          "--at-frame", "--window",   "--log",        "--analytics", "--consent", "--ads",
          "--verbose",  "--utc",      "--until-world"})
        EXPECT_NE(std::string::npos, outcome.output.find(option)) << option;
}

TEST_F(SalonCommand, HeadlessRunEndsCleanlyWithItsSaveAndLog) {
    const std::string log = (dir / "run.log").string();
    const Outcome outcome = RunSalon("--headless --frames 600 --save " + Save() + " --log " + log);
    EXPECT_EQ(0, outcome.status) << outcome.output;
    EXPECT_TRUE(fs::exists(Save()));
    EXPECT_NE(std::string::npos, outcome.output.find("INFO Ran 600 frames"));
    ASSERT_TRUE(fs::exists(log));
    EXPECT_GT(fs::file_size(log), 0u);

    // At 0.05 s a frame, 1.5 s of play is 30 frames. The run is given the save file left by the
    // first one, so it also covers starting from an existing save.
    EXPECT_EQ(0, RunSalon("--headless --seconds 1.5 --dt 0.05 --save " + Save()).status);
    // A screenshot needs a window: the headless run says so and fails.
    const Outcome shot = RunSalon("--headless --frames 2 --save " + Save() + " --screenshot " +
                                  (dir / "x.png").string());
    EXPECT_EQ(1, shot.status);
    EXPECT_NE(std::string::npos, shot.output.find("nothing is drawn without a window"));
}

// The fatal ASSERT macros only work in functions returning void, so a failed read is recorded with
// EXPECT and the caller goes on with whatever was printed.
std::string SaveKey(const std::string& save, const std::string& key) {
    const Outcome got = RunSalonSave(save + " get " + key);
    EXPECT_EQ(0, got.status) << key << ": " << got.output;
    // Cuts the trailing newlines. If the output is empty or only newlines, find_last_not_of
    // returns npos, npos + 1 wraps to 0, and the result is an empty string.
    return got.output.substr(0, got.output.find_last_not_of("\n") + 1);
}

// A headless run lives on game time from --utc: the last-seen time it saves is the start plus
// the run's 90 s of play, however long the run took on the wall clock.
TEST_F(SalonCommand, HeadlessClockStartsAtUtcAndMovesWithGameTime) {
    const Outcome outcome = RunSalon(
        "--headless --consent accept --seconds 90 --dt 0.1 --utc "
        "2026-12-30T08:00:00Z --save " +
        Save());
    ASSERT_EQ(0, outcome.status) << outcome.output;
    // Ticks of 2026-12-30T08:01:30Z, give or take the last frame.
    const long long expected = 621355968000000000LL + (1798617600LL + 90) * 10000000LL;
    const long long saved = std::stoll(SaveKey(Save(), "OfflineTime"));
    // A tick is 100 ns, so one frame of 0.1 s is 1,000,000 ticks and the tolerance is two frames,
    // or 0.2 s, either way.
    EXPECT_LE(std::llabs(saved - expected), 2 * 1000000LL) << saved;
}

}  // namespace

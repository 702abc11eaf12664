/*
 * Checks which events the game sends to its analytics, attribution and social services, and in
 * what order. Events go to a sink file that Sent() reads back. Some tests play the game inside
 * this process through a harness; others start the built program through a shell and judge its
 * exit status, its output and the events it wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/analytics/attribution_mgr.h"
#include "sdk/analytics/data_buried_event.h"
#include "sdk_fixture.h"
#include "support/salon_harness.h"
#include "world/data_world.h"

namespace {

using sdktest::SdkTest;
using sdktest::SentEvent;

// Drops the parameters, so that order can be compared without values that differ from run to run.
std::vector<std::string> Lines(const std::vector<SentEvent>& events) {
    std::vector<std::string> lines;
    for (const SentEvent& e : events) lines.push_back(e.service + " " + e.event);
    return lines;
}

class GameEventsTest : public SdkTest {};

TEST_F(GameEventsTest, AFirstLaunchAndANewWorldSendTheirEventsInOrder) {
    testsupport::SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    // 61 times 60 steps carry play past the one-minute mark, which the two events ending in ":1"
    // need.
    salon.Step(61 * 60);  // a minute of play
    Lauch::World->UnlockNextWorld();
    salon.Step();
    EXPECT_EQ(Lines(Sent()), (std::vector<std::string>{
                                 "analytics initialize",
                                 "analytics minutes_thousand:0",
                                 "analytics minutes:0",
                                 "attribution initialize",
                                 "social activate_app",
                                 "attribution level_Total_Count",
                                 "analytics FactoryUnlock:0000",
                                 "analytics minutes_thousand:1",
                                 "analytics minutes:1",
                                 "analytics progression",
                                 "analytics Game_Success:1",
                                 "attribution level_Total_Count",
                             }));
    // The indexes follow the list above: 3 is the attribution initialize event and 9 is the
    // progression event. A new event earlier in the list shifts them.
    const auto sent = Sent();
    EXPECT_EQ(sent[9].Param("status"), "complete");
    EXPECT_EQ(sent[9].Param("progression01"), "1");
    EXPECT_EQ(sent[3].Param("global.app version"), "1.0.0");
    EXPECT_DOUBLE_EQ(sent[3].params.Find("priceMultiplier")->AsNumber(), 0.8);

    // Only the very first launch sends the first-launch events.
    Kivrano::EventSink::Open(sinkFile);
    // The sink was reopened just before this, so that Sent() gives the second launch alone; events
    // left from the first would fail the loop below.
    salon.Restart();
    ASSERT_TRUE(salon.RunToBattle());
    for (const std::string& line : Lines(Sent())) {
        EXPECT_EQ(line.find("FactoryUnlock"), std::string::npos);
        EXPECT_EQ(line.find("level_Total_Count"), std::string::npos);
    }
}

TEST_F(GameEventsTest, APaidImpressionIsRecordedWithItsAdapterOnly) {
    Kivrano::AttributionMgr attribution;
    const std::string adapter = "DesktopAdapter";
    attribution.OnPaid({1500, "USD", &adapter});
    // Without an adapter name the impression is dropped, which is why one event is expected from
    // two calls.
    attribution.OnPaid({1500, "USD", nullptr});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event, "ad_revenue");
    EXPECT_EQ(sent[0].Param("currency"), "USD");
    EXPECT_EQ(sent[0].Param("networkName"), "DesktopAdapter");
    // The amount goes in as millionths and comes out in whole units: 1500 / 1,000,000 = 0.0015.
    EXPECT_NEAR(sent[0].params.Find("revenue")->AsNumber(), 0.0015, 1e-9);
}

struct Outcome {
    // Stays -1 when the program could not be started, so it matches neither exit status the tests
    // expect.
    int status = -1;
    std::string output;
};

// The arguments go through the shell as written, so they must already be in shell form. Error
// output is merged into the same text, which lets tests search it for messages.
Outcome RunSalon(const std::string& arguments) {
    const std::string command = std::string(SALON_BIN_DIR) + "/salon " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    // A line longer than the buffer arrives in pieces and is joined again by the appends. Reading
    // to the end before pclose lets the program finish writing.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
    outcome.status = WEXITSTATUS(::pclose(pipe));
    return outcome;
}

TEST_F(GameEventsTest, AHeadlessRunWritesOneEventALineAndDeclineChangesNoEvent) {
    // The started program writes to the same sink file, so this process lets go of it first.
    Kivrano::EventSink::Close();
    std::vector<std::vector<std::string>> runs;
    for (const char* answer : {"accept", "decline"}) {
        // Each answer gets its own save, so both runs are first launches and can be compared event
        // by event.
        const std::string save = folder.File(std::string(answer) + ".db");
        const Outcome outcome =
            RunSalon("--headless --seconds 61 --consent " + std::string(answer) + " --save " +
                     save + " --analytics " + sinkFile);
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        std::vector<std::string> lines;
        for (const SentEvent& e : Sent()) {
            std::string line = e.service + " " + e.event;
            // A value that is not a string is written as "?", so its presence is compared between
            // the runs but its amount is not.
            for (const auto& [key, value] : e.params.Members())
                line += " " + key + "=" + (value.IsString() ? value.AsString() : "?");
            lines.push_back(line);
        }
        runs.push_back(lines);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two empty runs would also be equal; this proves that events were sent and that the minute
    // mark was reached.
    EXPECT_NE(std::find(runs[0].begin(), runs[0].end(), "analytics minutes_thousand:1 kind=design"),
              runs[0].end());
}

TEST_F(GameEventsTest, ABadSettingsAssetStopsTheGameAndAMissingOneOnlyTheSdks) {
    const std::filesystem::path assets = folder.Path() / "assets";
    // Works on a copy, because the test overwrites and then removes the settings file.
    std::filesystem::copy(SALON_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::string settings = (assets / "SDKBundle" / "Settings.json").string();
    ScratchFolder::Write(settings, R"({"enableFps": true})");
    Outcome outcome = RunSalon("--headless --frames 30 --save " + folder.File("bad.db") +
                               " --assets " + assets.string());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("SDKBundle/Settings.json: \"enableFps\""), std::string::npos)
        << outcome.output;

    // With the file gone the game must still exit with 0, log the missing file and never start
    // analytics.
    std::filesystem::remove(settings);
    outcome = RunSalon("--headless --frames 30 --save " + folder.File("none.db") + " --assets " +
                       assets.string());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.output.find("Can't find KivSDKBundle Settings file."), std::string::npos);
    EXPECT_EQ(outcome.output.find("Initializing Analytics"), std::string::npos);
}

}  // namespace

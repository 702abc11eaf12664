/*
 * Checks how long the game counts as closed. Each update writes the current time to the store, and
 * the next Load measures from it, provided that the refresh tests allow the write.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/data_off_line.h"
#include "economy/economy_fixture.h"

namespace {

using economytest::EconomyTest;

TEST_F(EconomyTest, OfflineTimeIsMeasuredFromTheLastFrameOfThePreviousRun) {
    struct Run {
        double closedSeconds;
        std::int64_t expectedOfflineSec;
    };
    // The first run finds nothing stored; each later one the time since the last frame.
    const Run runs[] = {{0, 0}, {90.7, 90}, {3600, 3600}};
    for (const Run& run : runs) {
        Advance(run.closedSeconds);
        DataOffLine offLine;
        offLine.Init();
        offLine.Load();
        // Whole seconds are reported and the fraction is cut: 90.7 s closed gives 90.
        EXPECT_EQ(offLine.OfflineSec(), run.expectedOfflineSec);
        offLine.OnUpdate(0, 0);
        EXPECT_EQ(engine::PlayerPrefs::GetString("OfflineTime"), std::to_string(Now()));
        Advance(0.25);
        offLine.OnUpdate(0, 0);
        // Dropping the nodes ends this run, while the stored timestamp stays for the next one.
        Nodes().Clear();
    }
}

TEST_F(EconomyTest, TheRefreshTestDecidesWhetherTheTimestampMoves) {
    DataOffLine offLine;
    offLine.Init();
    // Writing before Load would replace the previous run's timestamp before it had been read.
    offLine.OnUpdate(0, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("OfflineTime")) << "not refreshed before load";
    offLine.Load();
    bool allowed = false;
    // The condition is asked at each update, so changing the captured flag is enough to let the
    // timestamp move.
    offLine.AddStartAction([&] { return allowed; });
    offLine.OnUpdate(0, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("OfflineTime"));
    allowed = true;
    offLine.OnUpdate(0, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("OfflineTime"), std::to_string(Now()));
}

}  // namespace

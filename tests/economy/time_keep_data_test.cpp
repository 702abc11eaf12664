/*
 * Checks a pooled stopwatch against a clock that moves in fixed quarter-second frames. Tests
 * create watches through the fixture, step the frames and read progress, time left and type; the
 * fixture returns the watches to the pool afterwards. The clock is process-wide state, so it is
 * reset both before and after a test.
 */
#include "economy/time_keep_data.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using TimeType = TimeKeepData::TimeType;

class TimeKeepDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // With a fixed step the 0 passed to BeginFrame does not matter: four frames make one
        // second, and 0.25 is exact in binary, so the sums do not drift.
        engine::Time::FixedFrameDelta(0.25f);
    }
    void TearDown() override {
        for (TimeKeepData* watch : m_Watches) Loomkit::ReferencePool::Release(watch);
        engine::Time::Reset();
    }
    // Watches made here are released in TearDown, so a test must not release them itself; one
    // obtained straight from Create is the test's own to release.
    TimeKeepData* Watch(float allTime, bool isStart) {
        m_Watches.push_back(TimeKeepData::Create(allTime, isStart));
        return m_Watches.back();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Time::BeginFrame(0);
    }

private:
    std::vector<TimeKeepData*> m_Watches;
};

TEST_F(TimeKeepDataTest, NotStartedReadsZeroUntilStartedThenFinishesAndStays) {
    TimeKeepData* watch = Watch(1.0f, false);
    struct Step {
        int frames;
        bool start;
        float progress;
        float left;
        TimeType type;
    };
    // Eight frames, or 2 s, pass before the start and count for nothing. After it, two frames give
    // 0.5 of the 1 s length, two more reach the end, and a further eight leave progress at 1 and
    // the time left at 0 instead of below it.
    const Step steps[] = {
        {0, false, 0.0f, 1.0f, TimeType::Init},   {8, false, 0.0f, 1.0f, TimeType::Init},
        {0, true, 0.0f, 1.0f, TimeType::OnClock}, {2, false, 0.5f, 0.5f, TimeType::OnClock},
        {2, false, 1.0f, 0.0f, TimeType::End},    {8, false, 1.0f, 0.0f, TimeType::End},
    };
    for (const Step& step : steps) {
        Frames(step.frames);
        if (step.start) watch->StartClock();
        EXPECT_FLOAT_EQ(watch->Progress(), step.progress);
        EXPECT_FLOAT_EQ(watch->LeftTime(), step.left);
        EXPECT_EQ(watch->Type(), step.type);
    }
}

TEST_F(TimeKeepDataTest, ZeroLengthReadsZeroInItsStartFrameAndOneAfterwards) {
    Frames(3);
    TimeKeepData* watch = Watch(0.0f, true);
    // No frame passes between the two reads: the first gives 0 and the type is then End, and the
    // second already gives 1.
    EXPECT_FLOAT_EQ(watch->Progress(), 0.0f);
    EXPECT_EQ(watch->Type(), TimeType::End);
    EXPECT_FLOAT_EQ(watch->Progress(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(watch->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(watch->LeftTime(), 0.0f);
}

TEST_F(TimeKeepDataTest, FollowsScaledGameTime) {
    TimeKeepData* watch = Watch(1.0f, true);
    engine::Time::TimeScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(watch->Progress(), 0.0f);
    engine::Time::TimeScale(2.0f);
    // One 0.25 s frame at scale 2 adds 0.5 s; the ten frames at scale 0 added nothing.
    Frames(1);
    EXPECT_FLOAT_EQ(watch->DurationTime(), 0.5f);
    engine::Time::TimeScale(1.0f);
}

TEST_F(TimeKeepDataTest, ReleasedStopwatchComesBackNotStarted) {
    // Moves the clock off zero, so that a start time left over after the release would show.
    Frames(3);
    TimeKeepData* watch = TimeKeepData::Create(5.0f, true);
    ASSERT_EQ(watch->Type(), TimeType::OnClock);
    ASSERT_GT(watch->StartTime(), 0.0f);
    Loomkit::ReferencePool::Release(watch);
    // Read in the pool, before anything reuses it.
    EXPECT_EQ(watch->Type(), TimeType::Init);
    EXPECT_FLOAT_EQ(watch->StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(watch->AllTime(), 0.0f);
    TimeKeepData* again = Watch(2.0f, false);
    // The pool hands back the same object, so the checks below would catch values kept from its
    // first use. TearDown releases it this second time.
    EXPECT_EQ(again, watch);
    EXPECT_EQ(again->Type(), TimeType::Init);
    EXPECT_FLOAT_EQ(again->StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(again->AllTime(), 2.0f);
}

}  // namespace

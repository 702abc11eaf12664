/*
 * Checks the timed buffs against a clock that the test moves by hand. A test either writes an end
 * time as text into the preference store and lets a new DataBuff run Init and Load over it, or
 * calls AddBuffTime on the object the fixture has already loaded. Results are read back through
 * CheckActive, GetEndTime, the store and the captured log. End times are UTC ticks, while added
 * time is given in seconds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/data_buff.h"
#include "economy/economy_fixture.h"

namespace {

using economytest::EconomyTest;
using GameBuff::BuffType;
using GameBuff::DataBuff;
using Loomkit::UtcTicks;

class BuffTest : public EconomyTest {
protected:
    // The base step comes first, so that Init and Load meet an emptied store and the fixed morning
    // clock.
    void SetUp() override {
        EconomyTest::SetUp();
        buffs.Init();
        buffs.Load();
    }
    DataBuff buffs;
};

TEST_F(BuffTest, AddedTimeStartsFromNowOrFromTheRunningEnd) {
    struct Case {
        const char* name;
        std::int64_t storedEnd;  // relative to now, 0 = never set
        bool fromNow;
        double add;
        double expectedLeft;
    };
    const Case cases[] = {
        {"never set", 0, false, 300, 300},
        {"expired", -50 * UtcTicks::TicksPerSecond, true, 300, 300},
        {"running", 100 * UtcTicks::TicksPerSecond, true, 300, 400},
    };
    for (const Case& c : cases) {
        // The text has to be stored before Load runs. A buff that was never set is written as a
        // plain 0, because now + 0 would mean an end at this very moment.
        engine::PlayerPrefs::SetString("<Root>.Buff_Speed.FinishTime",
                                       std::to_string(c.storedEnd == 0 ? 0 : Now() + c.storedEnd));
        DataBuff fresh;
        fresh.Init();
        fresh.Load();
        EXPECT_EQ(fresh.CheckActive(BuffType::Speed), c.storedEnd > 0) << c.name;
        // A running end is the base for the new time: 100 s left plus 300 gives 400. An end 50 s
        // in the past is dropped as a base, so the result is 300 and not 250.
        fresh.AddBuffTime(BuffType::Speed, c.add);
        EXPECT_TRUE(fresh.CheckActive(BuffType::Speed)) << c.name;
        EXPECT_DOUBLE_EQ(UtcTicks::TotalSeconds(fresh.GetEndTime(BuffType::Speed) - Now()),
                         c.expectedLeft)
            << c.name;
        // No save call stands between AddBuffTime and this check, so adding time must itself write
        // the new end to the store.
        EXPECT_EQ(engine::PlayerPrefs::GetString("<Root>.Buff_Speed.FinishTime"),
                  std::to_string(fresh.GetEndTime(BuffType::Speed)));
    }
}

TEST_F(BuffTest, ABuffEndsAtItsEndTimeEvenWhileTheGameWasClosed) {
    buffs.AddBuffTime(BuffType::Auto, 60);
    Advance(59);
    EXPECT_TRUE(buffs.CheckActive(BuffType::Auto));
    // Now equals the end time, 60 s after the start. The end itself no longer counts as active.
    Advance(1);
    EXPECT_FALSE(buffs.CheckActive(BuffType::Auto));
    // Running out does not clear the end time; it stays readable as a moment in the past.
    EXPECT_NE(buffs.GetEndTime(BuffType::Auto), 0);
}

TEST_F(BuffTest, EachRegisteredBuffIsANamedNodeWithItsEndTimeBelow) {
    for (const char* name : {"NoAD", "Speed", "Auto"}) {
        Loomkit::DataNode* node = Nodes().GetNode(std::string("Buff_") + name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->GetData()->ToString(), name);
        EXPECT_NE(node->GetChild("FinishTime"), nullptr) << name;
    }
    EXPECT_EQ(Nodes().GetNode("Buff_Boost"), nullptr);
}

TEST_F(BuffTest, RatiosAndLookupsOfUnregisteredBuffs) {
    struct Case {
        BuffType type;
        float ratio;
        const char* ratioError;
    };
    // NoAD is registered as a buff but has no ratio, so it ends in the same error as Boost, which
    // is not registered.
    const Case cases[] = {
        {BuffType::Speed, 0.5f, nullptr},
        {BuffType::Auto, 0.5f, nullptr},
        {BuffType::NoAD, 0.0f, "Error: not find buffName:NoAD"},
        {BuffType::Boost, 0.0f, "Error: not find buffName:Boost"},
    };
    for (const Case& c : cases) {
        // Comparing with the count before the call shows that a failed lookup adds exactly one
        // line and a successful one adds none.
        const std::size_t before = log.Lines().size();
        EXPECT_FLOAT_EQ(buffs.GetBuffRatio(c.type), c.ratio);
        if (c.ratioError) {
            ASSERT_EQ(log.Lines().size(), before + 1);
            EXPECT_EQ(log.Lines().back(), c.ratioError);
        } else {
            EXPECT_EQ(log.Lines().size(), before);
        }
    }
    // Unregistered types fall back to false or 0, and each method words its error differently.
    EXPECT_FALSE(buffs.CheckActive(BuffType::Capacity));
    EXPECT_EQ(log.Lines().back(), "Error: CheckActive not find buffType:Capacity");
    EXPECT_EQ(buffs.GetEndTime(BuffType::Add), 0);
    EXPECT_EQ(log.Lines().back(), "Error: not find buffType:Add");
    buffs.AddBuffTime(BuffType::BigBoost, 30);
    EXPECT_EQ(log.Lines().back(), "Error: AddBuffTime not find buffType:BigBoost");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("<Root>.Buff_BigBoost.FinishTime"));
}

TEST_F(BuffTest, AnEndTimeEditedToTheFarFutureDoesNotWrapIntoThePast) {
    engine::PlayerPrefs::SetString("<Root>.Buff_NoAD.FinishTime",
                                   std::to_string(std::numeric_limits<std::int64_t>::max() - 5));
    DataBuff edited;
    edited.Init();
    edited.Load();
    // The stored end lies 5 ticks below the largest 64-bit value and still counts as running, so
    // the 3600 s are added to it. The sum must stop at the maximum; a wrapped sum would be
    // negative and the buff would look expired.
    edited.AddBuffTime(BuffType::NoAD, 3600);
    EXPECT_TRUE(edited.CheckActive(BuffType::NoAD));
    EXPECT_EQ(edited.GetEndTime(BuffType::NoAD), std::numeric_limits<std::int64_t>::max());
}

}  // namespace

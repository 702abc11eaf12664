/*
 * Checks the shipped configuration tables for consistency: ids without gaps, references that
 * resolve, texts that exist, and a few exact numbers. SetUp loads the tables through the shared
 * fixture, and Table fetches one of them by its row type for a test to walk. No world is built
 * here; the rows are compared with each other, with constants from DataWorld and ConstClassValue,
 * and with the language files.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "economy/config/fly_gold_config_info.h"
#include "economy/config/game_event_config_info.h"
#include "economy/config/level_config_info.h"
#include "economy/config/reward_config_info.h"
#include "economy/config/sign_in_config_info.h"
#include "economy/config/spin_config_info.h"
#include "engine/json/json_value.h"
#include "world/const_class_value.h"
#include "world/data_world.h"
#include "world_fixture.h"

namespace {

class ShippedTablesTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it resets the global state and registers the
        // tables that the next call loads.
        WorldTest::SetUp();
        LoadShippedTables();
    }
    template <class TRow>
    const Loomkit::DataTable<TRow>& Table() const {
        const auto* table = Tables().GetDataTable<TRow>();
        EXPECT_NE(table, nullptr);
        return *table;
    }
};

TEST_F(ShippedTablesTest, TheGuideIsAChainOfKnownEventsNumberedWithoutGaps) {
    const auto& table = Table<GameEventConfigInfo>();
    // An empty table would let the loop below pass without checking a single row.
    ASSERT_GT(table.Count(), 0);
    // Looking up each id from 1 to Count shows that there is no gap: with ids 1, 2 and 4, Count is
    // 3 and the lookup of 3 fails.
    for (int id = 1; id <= table.Count(); ++id) {
        const GameEventConfigInfo* row = table.GetDataRow(id);
        ASSERT_NE(row, nullptr) << "row " << id;
        EXPECT_TRUE(ConstClassValue::IsGameEventName(row->GameEventName))
            << "row " << id << ": " << row->GameEventName;
        EXPECT_GE(row->UnlockGameEventID, 0) << "row " << id;
        // With the check above, this keeps the link of row n between 0 and n - 1. Links therefore
        // lead only to smaller ids and cannot form a loop.
        EXPECT_LT(row->UnlockGameEventID, id) << "row " << id << " must wait for an earlier row";
        // A link of 0 means no predecessor and belongs to row 1 alone. Row 2, for example, is left
        // with 1 as its only valid link.
        EXPECT_EQ(row->UnlockGameEventID == 0, id == 1) << "only the first row starts at once";
    }
}

TEST_F(ShippedTablesTest, EveryStationHasAnUnlockEvent) {
    std::map<std::string, std::set<int>> listed;
    for (const GameEventConfigInfo* row : Table<GameEventConfigInfo>().GetAllDataRows()) {
        listed[row->GameEventName].insert(row->UserDataList.begin(), row->UserDataList.end());
        // The checks below count station ids from 1, so this 0 cannot stand in for a station that
        // has no event.
        listed[row->GameEventName].insert(0);
    }
    // The map's operator[] yields an empty set for a name without rows, so a missing event is
    // reported once for each id it should have covered.
    auto covers = [&](const char* name, int count) {
        for (int id = 1; id <= count; ++id)
            EXPECT_TRUE(listed[name].count(id)) << name << " " << id;
    };
    covers(ConstClassValue::GameEventName_UnlockWaishHair, DataWorld::WashHairCount);
    covers(ConstClassValue::GameEventName_UnlockArea, DataWorld::AreaCount);
    covers(ConstClassValue::GameEventName_UnlockMask, DataWorld::MaskCount);
    // Either of two events may open a cutting station, so their ids are merged and one mention in
    // either list is enough. The set is a copy, which leaves the map as it was.
    std::set<int> cutting = listed[ConstClassValue::GameEventName_UnlockCutHair];
    cutting.insert(listed[ConstClassValue::GameEventName_UnlockCutHair2].begin(),
                   listed[ConstClassValue::GameEventName_UnlockCutHair2].end());
    for (int id = 1; id <= DataWorld::CutHairCount; ++id)
        EXPECT_TRUE(cutting.count(id)) << "cutting " << id;
    // These events need only a row with their name, whatever its ids. The lookup by count adds no
    // key, so an absent event stays absent.
    for (const char* single :
         {ConstClassValue::GameEventName_UnlockDoor,
          ConstClassValue::GameEventName_UnlockCashierDesk, ConstClassValue::GameEventName_UnlockHr,
          ConstClassValue::GameEventName_UnlockVipRoom}) {
        EXPECT_TRUE(listed.count(single)) << single;
    }
}

TEST_F(ShippedTablesTest, EveryGuideStepHasItsTipInEveryLanguage) {
    for (const char* language : {"en-US", "zh-CN"}) {
        const engine::JsonValue catalog = engine::JsonValue::ReadFile(
            std::string(SALON_ASSETS_DIR) + "/Localization/" + language + ".json");
        for (const GameEventConfigInfo* row : Table<GameEventConfigInfo>().GetAllDataRows()) {
            // The row id is part of the key, so an event name used by several rows needs a text
            // for each of them.
            const std::string key = row->GameEventName + "_" + std::to_string(row->ID);
            const engine::JsonValue* text = catalog.Find(key);
            // The assertion ends the test at the first missing key, since the text is dereferenced
            // next.
            ASSERT_NE(text, nullptr) << language << " " << key;
            EXPECT_FALSE(text->AsString().empty()) << language << " " << key;
        }
        for (const LevelConfigInfo* row : Table<LevelConfigInfo>().GetAllDataRows()) {
            for (int icon : row->UnlockList) {
                // Entries of 0 or below need no text, while an entry of 12 needs the key
                // upContent_12.
                if (icon <= 0) continue;
                EXPECT_NE(catalog.Find("upContent_" + std::to_string(icon)), nullptr)
                    << language << " " << icon;
            }
        }
    }
}

TEST_F(ShippedTablesTest, LevelTwoComesWithTheFourthBuildAction) {
    const LevelConfigInfo* first = Table<LevelConfigInfo>().GetDataRow(1);
    ASSERT_NE(first, nullptr);
    // This is integer division, so the zero remainder checked next matters: 9 / 2 is also 4, yet 9
    // points at 2 per action would take five actions.
    EXPECT_EQ(first->upgradeExp / first->buildExp, 4);
    EXPECT_EQ(first->upgradeExp % first->buildExp, 0);
}

TEST_F(ShippedTablesTest, EveryRewardReferencePointsAtAGoldRow) {
    // The source's name travels with each reward id, so a failure tells which row asked for it.
    std::vector<std::pair<std::string, int>> references;
    const auto& levels = Table<LevelConfigInfo>();
    for (int level = 1; level <= levels.Count(); ++level) {
        // The walk also shows that levels run from 1 to Count, which the lookup of the last level
        // after the loop relies on.
        ASSERT_NE(levels.GetDataRow(level), nullptr) << "level " << level;
        references.emplace_back("level " + std::to_string(level),
                                levels.GetDataRow(level)->RewardID);
    }
    EXPECT_LE(levels.GetDataRow(levels.Count())->upgradeExp, 0) << "the last level has no next one";
    for (const SignInConfigInfo* row : Table<SignInConfigInfo>().GetAllDataRows()) {
        references.emplace_back("sign-in " + std::to_string(row->ID), row->RewardID);
    }
    for (const FlyGoldConfigInfo* row : Table<FlyGoldConfigInfo>().GetAllDataRows()) {
        references.emplace_back("flying gold " + std::to_string(row->ID), row->RewardID);
    }
    EXPECT_EQ(Table<SignInConfigInfo>().Count(), 7);
    for (const auto& [who, rewardID] : references) {
        const RewardConfigInfo* reward = Tables().GetDataTableRow<RewardConfigInfo>(rewardID);
        ASSERT_NE(reward, nullptr) << who << " names reward " << rewardID;
        EXPECT_EQ(reward->RewardTypeList, std::vector<RewardType>{RewardType::Gold}) << who;
        // The size is asserted before element 0 is read, because an empty list has no such
        // element.
        ASSERT_EQ(reward->CountList.size(), 1u) << who;
        EXPECT_GT(reward->CountList[0], 0) << who;
    }
    const auto& spin = Table<SpinConfigInfo>();
    EXPECT_EQ(spin.Count(), 8);
    for (const SpinConfigInfo* row : spin.GetAllDataRows()) {
        EXPECT_EQ(row->RewardEnum, GoodType::Gold);
        // Eight steps of 45 degrees fill the circle: row 1 sits at 0, row 3 at 90 and row 8 at
        // 315.
        EXPECT_FLOAT_EQ(row->Angle, 45.0f * static_cast<float>(row->ID - 1));
    }
}

}  // namespace

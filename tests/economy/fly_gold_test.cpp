/*
 * Feeds frame times to a world's reward record and watches its list of rewards. The record asks
 * the test through two callbacks whether a reward may appear and then for the reward itself. The
 * members canFly, nextReward and asked are the test's side of that exchange. Together the tests
 * follow a reward from its appearance through the countdown to its removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_fixture.h"
#include "economy/fly_gold_dat_info.h"
#include "economy/fly_gold_world_info.h"
#include "economy/show_fly_gold_state_change_event.h"

namespace {

using economytest::EconomyTest;

class FlyGoldTest : public EconomyTest {
protected:
    FlyGoldWorldInfo* WorldRecord(float flyNextTime) {
        return FlyGoldWorldInfo::Create(
            "FlyGoldWorld_1", nullptr, flyNextTime, [this] { return canFly; },
            [this](const std::string& key) {
                asked.push_back(key);
                // Rewards are numbered from 1 and get a countdown of 2 s.
                return FlyGoldDatInfo::Create(++nextReward, 2.0f);
            });
    }
    bool canFly = true;
    int nextReward = 0;
    std::vector<std::string> asked;
};

TEST_F(FlyGoldTest, ARewardAppearsEveryIntervalWhileNoneIsOnScreen) {
    FlyGoldWorldInfo* record = WorldRecord(1.0f);
    EXPECT_EQ(record->ToDataString(), "FlyGold_FlyGoldWorld_1");
    struct Step {
        float dt;
        std::size_t rewards;
    };
    const Step steps[] = {
        {0.5f, 0}, {0.5f, 1}, {5.0f, 1}};  // the flying reward holds the next one back
    for (const Step& step : steps) {
        record->OnUpdate(step.dt);
        EXPECT_EQ(record->FlyRewardList().size(), step.rewards);
    }
    // One request in total: during the 5 s with a reward in the air the record did not even ask
    // for another.
    EXPECT_EQ(asked, std::vector<std::string>{"FlyGoldWorld_1"});

    record->ChangeFlyGoldInfoState(record->FlyRewardList().back(), FlyState::CountDown);
    // Without this, a new reward could take the place of the recycled one and hide its removal.
    // The countdown starts from its full 2 s, so 1.5 s leave 0.5 s and the next update ends it.
    canFly = false;
    record->OnUpdate(1.5f);
    EXPECT_EQ(record->FlyRewardList().size(), 1u) << "counting down, 0.5 s left";
    record->OnUpdate(0.5f);
    EXPECT_TRUE(record->FlyRewardList().empty()) << "recycled at the end of its countdown";
    record->OnUpdate(5.0f);
    EXPECT_TRUE(record->FlyRewardList().empty()) << "the owner holds rewards back";
}

TEST_F(FlyGoldTest, ACountdownStillOnScreenIsNotRecycledAndInitTakesTheRewardAway) {
    auto& changes = Record<ShowFlyGoldStateChangeEvent>();
    // The 100 s interval keeps the record from adding a reward of its own during the 3 s update
    // below.
    FlyGoldWorldInfo* record = WorldRecord(100.0f);
    FlyGoldDatInfo* shown = FlyGoldDatInfo::Create(9, 1.0f);
    record->AddFlyReward(shown);
    record->ChangeFlyGoldInfoState(shown, FlyState::CountDownAndShow);
    // A countdown of 1 s minus 3 s gives -2: the time runs on below zero and the reward stays
    // while it is shown.
    record->OnUpdate(3.0f);
    ASSERT_EQ(record->FlyRewardList().size(), 1u);
    EXPECT_FLOAT_EQ(shown->LeftTime(), -2.0f);
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Data(), shown);
    // Init removes the reward at once, without waiting for an update.
    record->ChangeFlyGoldInfoState(shown, FlyState::Init);
    EXPECT_TRUE(record->FlyRewardList().empty());
}

}  // namespace

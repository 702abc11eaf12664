/*
 * Checks how a world's guide events go from Init through Start to Finish, both while the game runs
 * and when saved progress is loaded. The first fixture writes a four-row table to a temporary
 * folder, and its tests call Build to create a world from whatever PlayerPrefs holds at that
 * moment, so saved text has to be stored before Build. Finishing an event changes its own progress
 * at once, while its followers start when Step delivers the queued finish; the tests take a second
 * Step before they look at the start announcements. The second fixture uses the shipped tables to
 * check lookups by name and by id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/time_keep_data.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/data/data_node.h"
#include "framework/support/temp_folder.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/game_event_start_event_arg.h"
#include "world/world_info.h"
#include "world_fixture.h"

namespace {

using engine::PlayerPrefs;

// 1 starts at once; 2 and 4 wait for 1; 3 waits for 2.
const char* const kChain = R"({"table": "GameEventConfig", "rows": [
  {"ID": 1, "GameEventName": "CollectGold", "UnlockGameEventID": 0, "ShowGuideTime": 3, "DelayGuideTime": 0, "UserDataList": [], "Explain": ""},
  {"ID": 2, "GameEventName": "UnlockDoor", "UnlockGameEventID": 1, "ShowGuideTime": 4, "DelayGuideTime": 2, "UserDataList": [], "Explain": ""},
  {"ID": 3, "GameEventName": "UnlockWaishHair", "UnlockGameEventID": 2, "ShowGuideTime": 0, "DelayGuideTime": 0, "UserDataList": [1], "Explain": ""},
  {"ID": 4, "GameEventName": "UnlockHr", "UnlockGameEventID": 1, "ShowGuideTime": 0, "DelayGuideTime": 0, "UserDataList": [], "Explain": ""}]})";

// The store key of one event's progress. The world number is fixed at 1, so a check on world 2 has
// to spell out its own key.
std::string ProgressKey(int id) {
    return "<Root>.World1.GameEvent_" + std::to_string(id) + ".ArcadeIdle_CurrentProgress";
}

// The world pointer stays null until Build, so a test has to call Build before it uses Event or
// Progresses.
class GameEventTest : public worldtest::WorldTest {
protected:
    // The table file has to be in the folder before LoadTables reads it, and the base fixture has
    // to be set up before either.
    void SetUp() override {
        WorldTest::SetUp();
        folder.Write("GameEventConfig.json", kChain);
        LoadTables(folder.Path());
    }

    // A start of the game on what the store holds now.
    void Build() {
        // Dropping the nodes of an earlier Build while leaving PlayerPrefs alone is what makes a
        // second Build act as a restart. Event references taken before this call must not be used
        // after it.
        Nodes().Clear();
        world = WorldInfo::Create(1, nullptr, 0, 0, 0, 0);
    }
    // Ids count from 1 and the list from 0, so Event(3) reads index 2. The id is not checked: with
    // the table above it has to be 1 to 4.
    GameEventInfo& Event(int id) const { return *world->AllGameEventList()[id - 1]; }
    // Copies the progress in list order, so one comparison covers the whole chain, including the
    // events that should not have moved.
    std::vector<GameEventProgress> Progresses() const {
        std::vector<GameEventProgress> all;
        for (GameEventInfo* e : world->AllGameEventList()) all.push_back(e->Progress());
        return all;
    }

    testsupport::TempFolder folder;
    // Not deleted here: the world hangs in the node tree, and removing its node releases its event
    // records.
    WorldInfo* world = nullptr;
};

using P = GameEventProgress;

// Only row 1 has UnlockGameEventID 0, so it alone is at Start after Build, with no Step needed.
TEST_F(GameEventTest, AFreshWorldStartsTheEventsWithoutPrerequisite) {
    Build();
    ASSERT_EQ(world->AllGameEventList().size(), 4u);
    EXPECT_EQ(Progresses(), (std::vector<P>{P::Start, P::Init, P::Init, P::Init}));
    EXPECT_EQ(Event(2).GameEventID(), 2);
    EXPECT_EQ(Event(2).GameEventName(), "UnlockDoor");
    EXPECT_EQ(Event(2).ToDataString(), "UnlockDoor");
    EXPECT_EQ(Event(3).configInfo().UserDataList, std::vector<int>{1});
    EXPECT_EQ(Nodes().GetNode("World1.GameEvent_3")->GetData(), &Event(3));
    EXPECT_FALSE(Event(1).CanMoveCamera()) << "nothing started during this run";
    ASSERT_NE(Event(1).TipTimeKeepData(), nullptr);
    EXPECT_EQ(Event(1).TipTimeKeepData()->Type(), TimeKeepData::TimeType::Init)
        << "the marker starts the tip clock";
    EXPECT_FLOAT_EQ(Event(1).TipTimeKeepData()->AllTime(), 3);
    EXPECT_EQ(Event(1).delayStartTimeKeepData(), nullptr);
    EXPECT_EQ(Event(2).TipTimeKeepData(), nullptr);
}

TEST_F(GameEventTest, FinishingAnEventStartsThoseWaitingForIt) {
    Build();
    // Recording begins before the finish, so that nothing sent from here on is missed.
    auto& finished = Record<GameEventFinishEventArg>();
    auto& started = Record<GameEventStartEventArg>();
    Event(1).FinishGameEvent();
    EXPECT_EQ(PlayerPrefs::GetString(ProgressKey(1)), "Finish");
    EXPECT_EQ(Event(1).TipTimeKeepData(), nullptr) << "a finished event drops its timers";
    EXPECT_EQ(Progresses(), (std::vector<P>{P::Finish, P::Init, P::Init, P::Init}))
        << "the finish is queued";

    // Delivers the finish of event 1. Rows 2 and 4 name it as their prerequisite and start; row 3
    // names row 2 and stays at Init.
    Step();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].args.GameEventID(), 1);
    EXPECT_EQ(finished[0].args.WorldID(), 1);
    EXPECT_EQ(finished[0].sender, &Event(1));
    EXPECT_EQ(Progresses(), (std::vector<P>{P::Finish, P::Start, P::Init, P::Start}));
    EXPECT_TRUE(Event(2).CanMoveCamera());
    EXPECT_EQ(PlayerPrefs::GetString(ProgressKey(2)), "Start");

    Step();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].args.GameEventID(), 2);
    EXPECT_EQ(started[0].sender, &Event(2));
    EXPECT_EQ(started[1].args.GameEventID(), 4);
    EXPECT_THAT(log.Lines(), ::testing::Contains("Debug: GameEventStart:2"));
}

TEST_F(GameEventTest, AStartCreatesTheTimersOfItsRow) {
    Build();
    struct Case {
        int id;
        float tip;    // 0: no tip timer
        float delay;  // 0: no delay timer
    };
    Event(1).FinishGameEvent();
    Step();
    // Row 2 has ShowGuideTime 4 and DelayGuideTime 2 and gets both timers; row 4 has 0 for both
    // and gets neither.
    for (const Case& c : {Case{2, 4, 2}, Case{4, 0, 0}}) {
        GameEventInfo& e = Event(c.id);
        // These two checks stop the test on a mismatch, because the timers are dereferenced below.
        ASSERT_EQ(e.TipTimeKeepData() != nullptr, c.tip > 0) << c.id;
        ASSERT_EQ(e.delayStartTimeKeepData() != nullptr, c.delay > 0) << c.id;
        if (c.tip > 0) {
            EXPECT_FLOAT_EQ(e.TipTimeKeepData()->AllTime(), c.tip);
            EXPECT_EQ(e.TipTimeKeepData()->Type(), TimeKeepData::TimeType::Init);
        }
        if (c.delay > 0) {
            EXPECT_FLOAT_EQ(e.delayStartTimeKeepData()->AllTime(), c.delay);
            EXPECT_EQ(e.delayStartTimeKeepData()->Type(), TimeKeepData::TimeType::OnClock)
                << "the delay runs from the start";
        }
    }
    // No Step follows: an event drops its timers in the call itself, not when the finish is
    // delivered.
    Event(2).FinishGameEvent();
    EXPECT_EQ(Event(2).TipTimeKeepData(), nullptr);
    EXPECT_EQ(Event(2).delayStartTimeKeepData(), nullptr);
}

TEST_F(GameEventTest, SavedProgressDecidesWhatALoadStarts) {
    struct Case {
        std::vector<const char*>
            saved;  // progress names of events 1.. as stored; "" = nothing stored
        std::vector<P> expected;
    };
    const Case cases[] = {
        // Saved before the start was handled: the finished prerequisite starts its followers
        // silently.
        {{"Finish"}, {P::Finish, P::Start, P::Init, P::Start}},
        {{"Finish", "Finish"}, {P::Finish, P::Finish, P::Start, P::Start}},
        {{"Finish", "Start", "", "Finish"}, {P::Finish, P::Start, P::Init, P::Finish}},
        // A text that names no progress reads as the default.
        {{"Done"}, {P::Start, P::Init, P::Init, P::Init}},
    };
    for (const Case& c : cases) {
        // Without this the progress stored by the previous case would leak into the next one.
        PlayerPrefs::DeleteAll();
        // Index 0 belongs to event 1. An empty entry leaves its key unset, so {"Finish", "Start",
        // "", "Finish"} stores events 1, 2 and 4.
        for (std::size_t i = 0; i < c.saved.size(); ++i) {
            if (*c.saved[i] != '\0')
                PlayerPrefs::SetString(ProgressKey(static_cast<int>(i) + 1), c.saved[i]);
        }
        auto& started = Record<GameEventStartEventArg>();
        Build();
        Step();
        EXPECT_EQ(Progresses(), c.expected) << c.saved.size() << " saved, first " << c.saved[0];
        EXPECT_TRUE(started.empty()) << "a load announces nothing";
        for (GameEventInfo* e : world->AllGameEventList()) {
            EXPECT_FALSE(e->CanMoveCamera());
            EXPECT_EQ(e->delayStartTimeKeepData(), nullptr)
                << "a resumed event does not wait again";
        }
    }
}

// The first Build finds event 1 finished and starts event 2 without a tip timer. Only the store
// outlives the second Build, which finds event 2 already started and therefore creates the timer.
TEST_F(GameEventTest, ASilentStartCreatesNoTimersButAResumedStartRestartsTheTip) {
    PlayerPrefs::SetString(ProgressKey(1), "Finish");
    Build();
    EXPECT_EQ(Event(2).Progress(), P::Start);
    EXPECT_EQ(Event(2).TipTimeKeepData(), nullptr);

    Build();  // the next start resumes it
    ASSERT_NE(Event(2).TipTimeKeepData(), nullptr);
    EXPECT_EQ(Event(2).TipTimeKeepData()->Type(), TimeKeepData::TimeType::Init);
}

TEST_F(GameEventTest, StartsOnlyFromInitAndFinishesOnlyFromStart) {
    Build();
    auto& finished = Record<GameEventFinishEventArg>();
    auto& started = Record<GameEventStartEventArg>();
    // Calls that do not fit the current progress have no effect. Of the three finishes here only
    // the first one on event 1 counts, which is why a single finish is recorded below.
    Event(3).FinishGameEvent();  // still waiting
    Event(1).StartGameEvent();   // already started
    Event(1).FinishGameEvent();
    Event(1).FinishGameEvent();  // already finished
    Event(1).StartGameEvent();
    Step();
    Step();
    EXPECT_EQ(Event(1).Progress(), P::Finish);
    EXPECT_EQ(Event(3).Progress(), P::Init);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(started.size(), 2u) << "events 2 and 4 only";
}

TEST_F(GameEventTest, AFinishOnlyStartsEventsOfItsOwnWorld) {
    Build();
    Event(1).FinishGameEvent();
    // The world changes before the finish is delivered; the pool hands world 1's records to
    // world 2.
    Nodes().RemoveNode("World1");
    world = WorldInfo::Create(2, nullptr, 0, 0, 0, 0);
    Step();
    // Event 2 would be at Start here if the finish were matched by event id alone, since both
    // worlds use the same ids.
    EXPECT_EQ(Progresses(), (std::vector<P>{P::Start, P::Init, P::Init, P::Init}));
    EXPECT_NE(PlayerPrefs::GetString("<Root>.World2.GameEvent_2.ArcadeIdle_CurrentProgress"),
              "Start")
        << "world 2's event 2 waits for world 2's event 1";
}

TEST_F(GameEventTest, ReleasedRecordsNoLongerListen) {
    Build();
    const int listeners = Events().Count(GameEventFinishEventArg::EventId());
    // One listener for each of the four rows.
    EXPECT_EQ(listeners, 4);
    Nodes().RemoveNode("World1");
    EXPECT_EQ(Events().Count(GameEventFinishEventArg::EventId()), 0);
}

}  // namespace

namespace {

// Uses the shipped rows instead of the small chain, so the row numbers below follow the shipped
// table and have to change with it.
class ShippedGuideTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadShippedTables();
    }
};

}  // namespace

// A name may stand in several rows: UnlockWaishHair is both row 3 and row 12. FindGameEvent
// answers the first, 3, while GetGameEvent(12) still reaches the later one.
TEST_F(ShippedGuideTest, ANameAnswersItsFirstRowAndAnIdItsOwn) {
    WorldInfo* world = WorldInfo::Create(1, nullptr, 0, 0, 0, 0);
    const struct {
        const char* name;
        int row;
    } cases[] = {
        {"UnlockWaishHair", 3},  {"UnlockCutHair", 4}, {"ShowFirstCustomer", 6},
        {"ShowVipCustomer", 24}, {"UnlockMask", 28},   {"LevelCutAndHair", 31},
    };
    for (const auto& c : cases) {
        GameEventInfo* found = world->FindGameEvent(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->GameEventID(), c.row) << c.name;
        EXPECT_EQ(world->GetGameEvent(c.row), found);
    }
    EXPECT_EQ(world->GetGameEvent(12)->GameEventName(), "UnlockWaishHair");
    EXPECT_EQ(world->GetGameEvent(13)->GameEventName(), "UnlockCutHair");
    EXPECT_EQ(world->FindGameEvent("NoSuchEvent"), nullptr);
    // 0 is what UnlockGameEventID holds when there is no prerequisite, so it must not lead to an
    // event.
    EXPECT_EQ(world->GetGameEvent(0), nullptr);
}

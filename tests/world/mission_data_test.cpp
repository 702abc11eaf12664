/*
 * Checks the task board of a world: posting a task, giving it to a worker, handing it over, ending
 * it and releasing the board. A fake station posts the tasks and fake workers receive them; all
 * write to one shared journal, so its order shows who was told first. An open task stands in one
 * list of the board and a received one in another, and an ended task is in neither. The payload
 * counts how often it is cleared, which shows that tasks give back what they carry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/enum_text.h"
#include "world/i_receive_tasker_interface.h"
#include "world/i_send_task_interface.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// The sending side. It notes each call and answers the questions workers ask about a task.
class MissionStation final : public ISendTaskInterface {
public:
    MissionStation(std::string name, Journal& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}
    void CompleteMission(MissionInfo* info) override { Note("complete", info); }
    void FailMission(MissionInfo* info) override { Note("fail", info); }

protected:
    bool GetMissionData(MissionInfo*, const std::type_info& type, const std::string& useData,
                        void* answer) override {
        // An int question gets 2 whatever useData says, a string question is answered only for
        // "name", and anything else returns false.
        return Answer<int>(type, answer, 2) ||
               (useData == "name" && Answer<std::string>(type, answer, m_Name));
    }

private:
    void Note(const char* what, MissionInfo* info) {
        // Reads the progress at the moment of the call, so the journal also proves that the task
        // was already at Success or Fail when the station was told.
        m_Journal.push_back(m_Name + " " + what + " " + Loomkit::EnumText::Name(info->Progress()));
    }
    std::string m_Name;
    Journal& m_Journal;
};

class Worker final : public IReceiveTaskerInterface {
public:
    Worker(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void ChangeReceiver() override { m_Journal.push_back(m_Name + " lost it"); }
    void CompleteMission(MissionInfo*) override { m_Journal.push_back(m_Name + " complete"); }
    void FailMission(MissionInfo*) override { m_Journal.push_back(m_Name + " fail"); }

private:
    std::string m_Name;
    Journal& m_Journal;
};

// A payload that notes its return to the pool.
class Payload final : public Loomkit::IReference {
public:
    static inline int s_Cleared = 0;
    void Clear() override { ++s_Cleared; }
};

// The journal is declared before the station and the workers because they keep a reference to it.
class MissionDataTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        board = MissionData::Create(Nodes().GetOrAddNode("World1"), "0");
        // The counter is static and would otherwise carry over from an earlier test.
        Payload::s_Cleared = 0;
    }

    MissionInfo* Post(int sortID = 0) {
        return board->SendMission(MissionType::PlayWork, &station, sortID);
    }

    Journal journal;
    MissionStation station{"station", journal};
    Worker first{"first", journal};
    Worker second{"second", journal};
    MissionData* board = nullptr;
};

TEST_F(MissionDataTest, TheBoardHangsOnItsNode) {
    EXPECT_EQ(Nodes().GetNode("World1.Mission_0")->GetData(), board);
    EXPECT_EQ(board->ToDataString(), "Mission_0");
}

TEST_F(MissionDataTest, OnlyTheFirstOfTwoWorkersGetsATask) {
    MissionInfo* task = Post();
    EXPECT_EQ(task->Progress(), MissionProgress::Init);
    EXPECT_EQ(task->SendTarget(), &station);
    EXPECT_TRUE(board->ReceiveMission(task, &first));
    EXPECT_FALSE(board->ReceiveMission(task, &second));
    EXPECT_EQ(task->ReceiveTarget(), &first);
    EXPECT_EQ(task->Progress(), MissionProgress::Playing);
    // Receiving moves the task from one list to the other, so it is never offered and taken at
    // once.
    EXPECT_TRUE(board->UnReceiveMissionList().empty());
    EXPECT_EQ(board->ReceivemissionList(), std::vector<MissionInfo*>{task});
    EXPECT_TRUE(journal.empty());
}

TEST_F(MissionDataTest, EndingATaskTellsTheStationFirstThenTheWorkerThenFreesIt) {
    struct Case {
        bool received;
        bool fail;
        Journal expected;
    };
    const Case cases[] = {
        {false, false, {"station complete Success"}},
        {false, true, {"station fail Fail"}},
        {true, false, {"station complete Success", "first complete"}},
        {true, true, {"station fail Fail", "first fail"}},
    };
    // Covers both endings with and without a worker. A task nobody received can be ended too, and
    // then only the station is told.
    for (const Case& c : cases) {
        journal.clear();
        Payload::s_Cleared = 0;
        MissionInfo* task = board->SendMission(MissionType::GetSharmpoo, &station, 0,
                                               Loomkit::ReferencePool::Acquire<Payload>());
        if (c.received) board->ReceiveMission(task, &first);
        c.fail ? board->FailMission(task) : board->CompleteMission(task);
        EXPECT_EQ(journal, c.expected) << "received " << c.received << " fail " << c.fail;
        EXPECT_TRUE(board->UnReceiveMissionList().empty());
        EXPECT_TRUE(board->ReceivemissionList().empty());
        EXPECT_EQ(Payload::s_Cleared, 1) << "the payload goes back to the pool with its task";
    }
}

TEST_F(MissionDataTest, AnEndedTaskCannotBeEndedAgain) {
    MissionInfo* task = Post();
    board->CompleteMission(task);
    // Removes the note of the first ending, so that the journal shows only what the two later
    // calls do.
    journal.clear();
    board->FailMission(task);
    board->CompleteMission(task);
    EXPECT_TRUE(journal.empty());
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("not on the board")));
}

TEST_F(MissionDataTest, HigherSortIDsComeFirstAndEqualOnesKeepPostingOrder) {
    MissionInfo* zero = Post(0);
    MissionInfo* five = Post(5);
    MissionInfo* one = Post(1);
    EXPECT_EQ(board->UnReceiveMissionList(), (std::vector<MissionInfo*>{five, one, zero}));
    // Sorts behind the earlier task with ID 1 but still ahead of the one with 0.
    MissionInfo* laterOne = Post(1);
    EXPECT_EQ(board->UnReceiveMissionList(),
              (std::vector<MissionInfo*>{five, one, laterOne, zero}));
}

TEST_F(MissionDataTest, ATaskIsReceivedOnlyOnceAndOnlyBeforeItStarted) {
    MissionInfo* task = Post();
    board->ReceiveMission(task, &first);
    task->BeReceive(&second);
    EXPECT_EQ(task->ReceiveTarget(), &first);
    // Taking the worker away leaves the task at Playing. The next BeReceive therefore passes the
    // check for an existing receiver and is turned down because of the progress, which gives the
    // two different errors below.
    task->ChangeReceiver(nullptr);
    task->BeReceive(&second);
    EXPECT_EQ(task->ReceiveTarget(), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error: mission already has received",
                                                     "Error: Progress:Playing is err"}));
}

TEST_F(MissionDataTest, HandingATaskOverTellsThePreviousWorkerAndKeepsItsState) {
    MissionInfo* task = Post();
    board->ReceiveMission(task, &first);
    // Only the first worker is told; the task stays in the received list and the second worker
    // gets the later notice of completion.
    task->ChangeReceiver(&second);
    EXPECT_EQ(journal, Journal{"first lost it"});
    EXPECT_EQ(task->ReceiveTarget(), &second);
    EXPECT_EQ(task->Progress(), MissionProgress::Playing);
    EXPECT_EQ(board->ReceivemissionList(), std::vector<MissionInfo*>{task});
    board->CompleteMission(task);
    EXPECT_EQ(journal.back(), "second complete");
}

TEST_F(MissionDataTest, WorkersAskTheStationAboutTheTask) {
    MissionInfo* task = Post();
    EXPECT_EQ(task->GetMissionDataInfo<int>(""), 2);
    EXPECT_EQ(task->GetMissionDataInfo<std::string>("name"), "station");
    // The station has no string for an empty question, so the caller gets an empty string and one
    // error is logged.
    EXPECT_EQ(task->GetMissionDataInfo<std::string>(""), "");
    EXPECT_THAT(log.Lines(), ::testing::ElementsAre(
                                 ::testing::StartsWith("Error:  data is not find type:std::")));
}

TEST_F(MissionDataTest, ReleasingTheBoardFreesEveryTaskOnIt) {
    board->SendMission(MissionType::None, &station, 0, Loomkit::ReferencePool::Acquire<Payload>());
    MissionInfo* taken = board->SendMission(MissionType::PlayWork, &station, 0,
                                            Loomkit::ReferencePool::Acquire<Payload>());
    board->ReceiveMission(taken, &first);
    Nodes().RemoveNode("World1");
    // One task was still open and the other received, so a count of 2 shows that both lists are
    // emptied.
    EXPECT_EQ(Payload::s_Cleared, 2);
    EXPECT_TRUE(journal.empty()) << "a released board tells nobody";
}

}  // namespace

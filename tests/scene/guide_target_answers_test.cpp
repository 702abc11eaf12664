/*
 * Checks the answers guide targets give for guide events: whether guidance may start, whether the
 * marker shows, whether the step is done, where the marker stands and whether the camera moves.
 * The station tests run a started salon, fetch a record with Row, put the world into a state and
 * read the target with Ask or a direct call. The last test needs no salon: it feeds plain facts to
 * GuideTargetAnswers and reads the GuideAnswer it fills. State has to be prepared before the
 * target is asked, because the expected answers depend on the world at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/grow_up_progress_good.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_enum_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/support/log_capture.h"
#include "scene/guide_target_answers.h"
#include "scene/money_kuang_child.h"
#include "scene/rubbish_work_child.h"
#include "scene/sharmpoo_provide_child.h"
#include "station_fixture.h"
#include "world/game_event_info.h"
#include "world/level_info.h"
#include "world/wash_hair_info.h"

namespace {

using stationtest::CustomerHooks;
using stationtest::Open;
using stationtest::Record;
using stationtest::StationTest;
using stationtest::World;

// What a target answers for one event, read through the six guide operations.
struct Answers {
    // The defaults equal a full refusal: no start, no marker, no finish and no camera time. That
    // is also what the tests expect from a target that does not handle the event.
    bool start = false;
    bool marker = false;
    bool finish = false;
    // Seconds the camera stays; 0 for no move.
    float camera = 0.f;
    // Filled by Ask. In the table's expected values it stays empty, since the right place depends
    // on the running world and is worked out from markedPoint and height instead.
    engine::Vector3 marked;
};

// Uses EXPECT because a gtest ASSERT needs a function returning void. A missing row is therefore
// reported but still returned as null, and a caller that goes on to use it has to check for
// itself.
GameEventInfo* Row(int id) {
    GameEventInfo* gameEvent = Record()->GetGameEvent(id);
    EXPECT_NE(gameEvent, nullptr) << id;
    return gameEvent;
}
// Asks one target about one event and gathers the replies, so that a single comparison covers
// them. The tip question is left out; tests that need it call CanShowGuideTip themselves.
Answers Ask(IGuideSetInterface* target, GameEventInfo* gameEvent,
            engine::Transform** follow = nullptr) {
    Answers answers;
    answers.start = target->CanStartGuide(gameEvent);
    answers.marker = target->CanShowGuideWorldUI(gameEvent);
    answers.finish = target->CanFinishGuide(gameEvent);
    // Starts as null so that a target which names no camera place leaves null behind, which the
    // caller can tell from a real place.
    engine::Transform* followed = nullptr;
    answers.camera = target->GetCameraMoveNode(gameEvent, followed);
    if (follow != nullptr) *follow = followed;
    answers.marked = target->GetGuideUIPosition(gameEvent, false);
    return answers;
}
// Looks the station up in the world that runs at the moment of the call. The table below relies on
// this, because its lookups are written down before a world exists.
template <class T>
T* Station(int id) {
    return World()->GetStationByID<T>(id);
}
// The station of kind T with the ID, bought, with a customer seated and worked on for `work`
// seconds (none: not started).
template <class T>
T* Served(CustomerHooks& hooks, int id, float work = 0.f) {
    // The station is opened before the customer is seated, and work comes last. With work at 0 the
    // customer just waits; the table uses 1 second for unfinished work and 6 seconds for finished
    // work.
    T* station = Open<T>(id);
    hooks.Seat(station);
    if (work > 0.f) station->StartWork(work);
    return station;
}
// Lifts the point along y alone, so a point at (2, 0, 3) with height 10 gives (2, 10, 3).
engine::Vector3 Above(engine::Transform* point, float height) {
    return point->Position() + engine::Vector3(0.f, height, 0.f);
}

using GuideTargetAnswersTest = StationTest;

// A plain TEST, not the fixture: the loop builds a salon of its own for each case, so a level, a
// payment or an empty bottle shelf set up by one case cannot reach the next.
TEST(GuideTargetAnswersTable, EveryStationRowAnswersAsTheGuideTableSays) {
    // The fields that touch the world are functions, not pointers. The list is built before the
    // first salon starts, and a station pointer taken then would belong to no world.
    struct Case {
        const char* what;
        int row;
        std::function<IGuideSetInterface*()> target;
        // Brings the fresh world into the state under test. It receives the hooks that seat
        // customers, which stay alive until the case has been checked.
        std::function<void(CustomerHooks&)> prepare;
        // Written in the order start, marker, finish, camera seconds, place. For example {true,
        // false, true, 1.f, {}} means may start, no marker, finished, camera for one second.
        Answers expected;
        // The marker's place and height; the camera, when it moves, goes there too unless
        // cameraTo says otherwise.
        std::function<engine::Transform*()> markedPoint;
        float height;
    };
    // Works in two stages: wash(3) runs while the table is built and just remembers the 3, and the
    // function it returns finds the station later, inside the salon of its case. cut, mask and
    // area work the same way.
    auto wash = [](int id) { return [id] { return Station<WashHairEntityChild>(id); }; };
    auto cut = [](int id) { return [id] { return Station<CutHairEntityChild>(id); }; };
    auto mask = [](int id) { return [id] { return Station<MaskEntityChild>(id); }; };
    auto vip = [] { return World()->GetEntityChild<VipCutHairEntityChild>(); };
    auto area = [](int id) { return [id] { return Station<AreaEntityChild>(id); }; };
    // Sets the world level to exactly the area's unlock level, which tests the lower edge: being
    // equal is already enough for the marker. The panel flag is written directly, so no panel has
    // to be opened and closed.
    auto reachArea = [](bool panelClosed) {
        return [panelClosed](CustomerHooks&) {
            AreaEntityChild* first = Station<AreaEntityChild>(1);
            Record()->LevelInfo()->Level().Value(first->UnlockLevel());
            first->isCloseUI = panelClosed;
        };
    };
    // Takes the lookup function, not a station, and calls it when the point is needed. Passing a
    // station here would fix the pointer too early.
    auto unlockPoint = [](auto station) { return [station] { return station()->UnlockPoint(); }; };
    auto workSpot = [](auto station) {
        return [station] { return station()->Bind()->TouchWork->GetTransform(); };
    };
    auto nothing = [](CustomerHooks&) {};
    auto shelf = [] { return World()->GetEntityChild<SharmpooProvideChild>(); };
    auto shelfSpot = [shelf] { return shelf()->triggerComponent->GetTransform(); };
    // The hair to clear has a work spot of its own, apart from the chair's, and its marker is
    // expected 8 units up instead of 10.
    auto hairSpot = [] { return Station<CutHairEntityChild>(1)->rubbishWorkChild->WorkSpot(); };
    // The number after the name is the event's row. One row can give different answers at
    // different targets: for row 12, washing 2 may not start yet while washing 3 may, and just
    // washing 3 moves the camera. A new case should change one fact against its neighbour, so that
    // a failure points at that fact.
    const std::vector<Case> cases = {
        {"door, unlock",
         2,
         [] { return World()->GetEntityChild<DoorEntityChild>(); },
         nothing,
         {true, true, false, 0.f, {}},
         [] { return World()->GetEntityChild<DoorEntityChild>()->UnlockPoint(); },
         10.f},
        {"washing 1, unlock: no camera",
         3,
         wash(1),
         nothing,
         {true, true, false, 0.f, {}},
         unlockPoint(wash(1)),
         10.f},
        {"washing 2, unlock: waits for a wash",
         12,
         wash(2),
         nothing,
         {false, true, false, 0.f, {}},
         unlockPoint(wash(2)),
         10.f},
        {"washing 3, unlock: camera on its point",
         12,
         wash(3),
         nothing,
         {true, true, false, 1.f, {}},
         unlockPoint(wash(3)),
         10.f},
        {"washing 3, unlock: paid in part hides the marker",
         12,
         wash(3),
         [](CustomerHooks&) {
             // A payment of 5 leaves the station locked but begun. The marker goes, while start
             // and camera stay as in the case before.
             Station<WashHairEntityChild>(3)->Data->UnlockInfo()->GetGold().Value(5);
         },
         {true, false, false, 1.f, {}},
         unlockPoint(wash(3)),
         10.f},
        {"cutting 1, unlock",
         4,
         cut(1),
         nothing,
         {true, true, false, 1.f, {}},
         unlockPoint(cut(1)),
         10.f},
        {"cutting 2, unlock: waits for a cut",
         13,
         cut(2),
         nothing,
         {false, true, false, 1.f, {}},
         unlockPoint(cut(2)),
         10.f},
        {"cutting 4, unlock: no marker past station 3",
         13,
         cut(4),
         nothing,
         {true, false, false, 1.f, {}},
         unlockPoint(cut(4)),
         10.f},
        {"cutting 1, unlocked: finished",
         4,
         cut(1),
         [](CustomerHooks&) { Open<CutHairEntityChild>(1); },
         {true, false, true, 1.f, {}},
         unlockPoint(cut(1)),
         10.f},
        {"washing 1, first customer: no task yet",
         7,
         wash(1),
         [](CustomerHooks&) { Open<WashHairEntityChild>(1); },
         {false, false, false, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"washing 1, first customer waiting",
         7,
         wash(1),
         [](CustomerHooks& hooks) { Served<WashHairEntityChild>(hooks, 1); },
         {true, true, false, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"washing 1, first customer being washed",
         7,
         wash(1),
         [](CustomerHooks& hooks) { Served<WashHairEntityChild>(hooks, 1, 1.f)->BreakOffWork(); },
         {true, false, false, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"washing 1, first customer washed",
         7,
         wash(1),
         [](CustomerHooks& hooks) { Served<WashHairEntityChild>(hooks, 1, 6.f); },
         {false, false, true, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"cutting 1, first customer waiting",
         8,
         cut(1),
         [](CustomerHooks& hooks) { Served<CutHairEntityChild>(hooks, 1); },
         {true, true, false, 0.f, {}},
         workSpot(cut(1)),
         10.f},
        {"cutting 1, hair to clear",
         9,
         cut(1),
         [](CustomerHooks& hooks) { Served<CutHairEntityChild>(hooks, 1, 6.f)->CustomLeave(); },
         {true, true, false, 0.f, {}},
         hairSpot,
         8.f},
        {"cutting 1, hair cleared",
         9,
         cut(1),
         [](CustomerHooks& hooks) {
             // Six seconds finish the cut; the customer then has to leave before there is hair to
             // clear.
             auto* station = Served<CutHairEntityChild>(hooks, 1, 6.f);
             station->CustomLeave();
             // Three seconds of clearing turn the answers round: the case before expects start and
             // marker without finish, this one expects finish without the other two.
             station->rubbishWorkChild->StartWork(3.f);
         },
         {false, false, true, 0.f, {}},
         hairSpot,
         8.f},
        {"washing 1, set shampoo: empty hands, bottles there",
         15,
         wash(1),
         nothing,
         {false, true, true, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"washing 1, set shampoo: no bottle",
         15,
         wash(1),
         [](CustomerHooks&) { Station<WashHairEntityChild>(1)->Data->SharmpooCount().Value(0); },
         {false, true, false, 0.f, {}},
         workSpot(wash(1)),
         10.f},
        {"washing 1, level-up: camera on its point",
         18,
         wash(1),
         nothing,
         {true, false, false, 1.f, {}},
         unlockPoint(wash(1)),
         10.f},
        {"washing 1, levelled",
         18,
         wash(1),
         [](CustomerHooks&) { Station<WashHairEntityChild>(1)->Data->LevelInfo()->UpLevel(); },
         {true, false, true, 1.f, {}},
         unlockPoint(wash(1)),
         10.f},
        {"cutting 4, level-up: no camera",
         19,
         cut(4),
         nothing,
         {true, false, false, 0.f, {}},
         unlockPoint(cut(4)),
         10.f},
        {"VIP room, unlock",
         23,
         vip,
         nothing,
         {true, true, false, 0.f, {}},
         unlockPoint(vip),
         10.f},
        {"VIP room, manager tip before a VIP",
         25,
         vip,
         nothing,
         {true, false, false, 0.f, {}},
         workSpot(vip),
         10.f},
        {"VIP room, manager tip with a VIP waiting",
         25,
         vip,
         [](CustomerHooks& hooks) {
             // The room is unlocked through its record first and then gets its customer. The case
             // before does neither and expects no marker.
             Record()->VipRoomInfo()->UnlockInfo()->Unlock();
             hooks.Seat(World()->GetEntityChild<VipCutHairEntityChild>());
         },
         {true, true, false, 0.f, {}},
         workSpot(vip),
         10.f},
        {"mask 1, unlock: no camera",
         28,
         mask(1),
         nothing,
         {true, true, false, 0.f, {}},
         unlockPoint(mask(1)),
         10.f},
        {"mask 2, unlock: camera",
         28,
         mask(2),
         nothing,
         {true, true, false, 1.f, {}},
         unlockPoint(mask(2)),
         10.f},
        {"mask 1, mask tip with a customer waiting",
         29,
         mask(1),
         [](CustomerHooks& hooks) { Served<MaskEntityChild>(hooks, 1); },
         {true, true, false, 1.f, {}},
         workSpot(mask(1)),
         10.f},
        {"mask 1, mask tip without one",
         29,
         mask(1),
         [](CustomerHooks&) { Open<MaskEntityChild>(1); },
         {false, false, false, 1.f, {}},
         workSpot(mask(1)),
         10.f},
        {"mask 3, level-up",
         32,
         mask(3),
         nothing,
         {true, false, false, 0.f, {}},
         unlockPoint(mask(3)),
         10.f},
        {"shampoo shelf, bottles at washing 1",
         14,
         shelf,
         nothing,
         {false, false, false, 1.f, {}},
         shelfSpot,
         8.f},
        {"shampoo shelf, washing 1 out of shampoo",
         14,
         shelf,
         [](CustomerHooks&) { Record()->WashHairInfoList().front()->SharmpooCount().Value(0); },
         {true, true, false, 1.f, {}},
         shelfSpot,
         8.f},
        {"area 1, world level too low",
         20,
         area(1),
         nothing,
         {false, false, false, 1.f, {}},
         unlockPoint(area(1)),
         10.f},
        {"area 1, unlockable, the level panel not closed since",
         20,
         area(1),
         reachArea(false),
         {false, true, false, 1.f, {}},
         unlockPoint(area(1)),
         10.f},
        {"area 1, unlockable, the level panel closed since",
         20,
         area(1),
         reachArea(true),
         {true, true, false, 1.f, {}},
         unlockPoint(area(1)),
         10.f},
        {"starting pile",
         1,
         [] { return World()->InitMoneyChild; },
         nothing,
         {true, true, false, 0.f, {}},
         [] { return World()->InitMoneyChild->Root(); },
         12.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew in each pass and torn down at the end of it, which is what keeps the cases
        // independent of their order.
        testsupport::SalonHarness salon;
        // A failing ASSERT leaves the whole test, not just this pass, so the cases after it do not
        // run.
        ASSERT_TRUE(salon.RunToBattle());
        // Declared after the salon and therefore destroyed before it, while the world it works on
        // still exists.
        CustomerHooks hooks;
        // Has to run before the target is asked, since the answers are read from the state it
        // sets.
        c.prepare(hooks);
        GameEventInfo* gameEvent = Row(c.row);
        ASSERT_NE(gameEvent, nullptr);
        // Allows camera moves as if the event had started in this run. Without it, washing 3
        // answers 0 seconds for row 12, as the next test shows, and the camera column would test
        // nothing.
        gameEvent->CanMoveCamera(true);
        engine::Transform* follow = nullptr;
        const Answers got = Ask(c.target(), gameEvent, &follow);
        EXPECT_EQ(got.start, c.expected.start);
        EXPECT_EQ(got.marker, c.expected.marker);
        EXPECT_EQ(got.finish, c.expected.finish);
        EXPECT_FLOAT_EQ(got.camera, c.expected.camera);
        // Found after the preparation and in the same world as the target. The null check has to
        // stop the test here, because Above reads the position through the pointer.
        engine::Transform* point = c.markedPoint();
        ASSERT_NE(point, nullptr);
        const engine::Vector3 marked = Above(point, c.height);
        // The axes are compared one by one with a small tolerance, so that rounding in the
        // transforms does not fail the case and a failure names the axis.
        EXPECT_NEAR(got.marked.x, marked.x, 1e-3f);
        EXPECT_NEAR(got.marked.y, marked.y, 1e-3f);
        EXPECT_NEAR(got.marked.z, marked.z, 1e-3f);
        // The followed place counts only when a move is expected; with 0 seconds the target is
        // free to leave or set it.
        if (c.expected.camera > 0.f) { EXPECT_EQ(follow, point); }
    }
}

// The rows are used as they are, neither started nor given CanMoveCamera, which stands for steps
// carried over from an earlier run.
TEST_F(GuideTargetAnswersTest, CameraMovesOnlyForEventsStartedThisRunExceptAtTheMaskStations) {
    GameEventInfo* unlockWash = Row(12);
    GameEventInfo* unlockMask = Row(28);
    engine::Transform* follow = nullptr;
    EXPECT_EQ(Station<WashHairEntityChild>(3)->GetCameraMoveNode(unlockWash, follow), 0.f);
    // The station has to leave the caller's pointer alone when it declines, and the next check
    // relies on that null to prove that the mask station wrote it.
    EXPECT_EQ(follow, nullptr);
    EXPECT_EQ(Station<MaskEntityChild>(2)->GetCameraMoveNode(unlockMask, follow), 1.f);
    EXPECT_EQ(follow, Station<MaskEntityChild>(2)->UnlockPoint());
}

TEST_F(GuideTargetAnswersTest, AStartDelayHoldsStationsBackButNotThePile) {
    GameEventInfo* unlockWash = Row(12);  // "UnlockWaishHair" with a 2 s delay
    // The record must not have started yet, or its delay might already have run out and the
    // refusal below could not be seen.
    ASSERT_EQ(unlockWash->Progress(), GameEventProgress::Init);
    unlockWash->StartGameEvent();
    WashHairEntityChild* third = Station<WashHairEntityChild>(3);
    // Asked in the same frame as the start, when none of the delay has passed. The station would
    // otherwise agree, as the table's washing 3 case shows.
    EXPECT_FALSE(third->CanStartGuide(unlockWash));
    // At 60 frames a second, 130 frames are about 2.17 seconds. The margin of ten frames keeps the
    // check off the exact edge of the delay.
    salon.Step(130);
    EXPECT_TRUE(third->CanStartGuide(unlockWash));
}

TEST_F(GuideTargetAnswersTest, WithoutATipTimerTheTipShowsWhileTheMarkerDoes) {
    GameEventInfo* unlockMask = Row(28);
    GameEventInfo* unlockCut = Row(4);
    // No tip timer: the tip shows with the marker.
    EXPECT_EQ(Station<CutHairEntityChild>(1)->CanShowGuideTip(unlockCut), true);
    EXPECT_EQ(Station<MaskEntityChild>(1)->CanShowGuideTip(unlockMask), true);
    // One coin is enough: a part payment hides the marker, and the tip has to go with it.
    Station<MaskEntityChild>(1)->Data->UnlockInfo()->GetGold().Value(1);
    EXPECT_EQ(Station<MaskEntityChild>(1)->CanShowGuideTip(unlockMask), false);
}

TEST_F(GuideTargetAnswersTest, AnEventATargetDoesNotHandleIsWarnedAboutAndAnsweredNo) {
    // Must exist before the target is asked, so that the warnings are caught.
    testsupport::LogCapture log;
    GameEventInfo* collectGold = Row(1);
    // Collecting gold belongs to the starting pile, so a washing station has no answer for this
    // row.
    WashHairEntityChild* wash = Station<WashHairEntityChild>(1);
    const Answers got = Ask(wash, collectGold);
    EXPECT_FALSE(got.start);
    EXPECT_FALSE(got.marker);
    EXPECT_FALSE(got.finish);
    // Ask does not put this question, so it is put here; otherwise its warning would be missing
    // from the lines checked below.
    EXPECT_FALSE(wash->CanShowGuideTip(collectGold));
    EXPECT_EQ(got.camera, 0.f);
    // Whole lines are compared, so the wording matters to the letter. The camera warning puts the
    // operation before the event name, and the world marker question reports itself as
    // CanShowGuideUI.
    for (const char* line : {"Warning: gameEventName:CollectGold CanStartGuide is not deal",
                             "Warning: gameEventName:CollectGold CanShowGuideUI is not deal",
                             "Warning: gameEventName:CollectGold CanFinishGuide is not deal",
                             "Warning: gameEventName:CollectGold CanShowGuideTip is not deal",
                             "Warning: gameEventName:CollectGold GetGuideUIPosition is not deal",
                             "Warning: GetCameraMoveNode gameEventName:CollectGold is not deal"}) {
        // Looks for the line anywhere in the log: the order of the warnings and further lines
        // between them do not matter.
        EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), line), log.Lines().end())
            << line;
    }
}

// Covers rows whose answers follow from the arguments alone, so one object serving as the marked
// point is enough and no salon is started.
TEST(GuideTargetAnswersRows, TheDeskAreaAndHRRoomRowsAnswerFromWhatTheTargetKnows) {
    engine::Scene scene("Rows");
    // Made active before the object is created and cleared again at the end, because the scene is
    // local to this test.
    engine::Scene::SetActive(&scene);
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    engine::Transform* point = spot->GetTransform();
    struct Case {
        const char* what;
        // Calls the function under test with the facts of the case. The lambdas hold point by
        // reference, which works because they run while this test is still on the stack.
        std::function<void(GuideAnswer&)> fill;
        bool start, marker, finish;
        // Says whether a place to follow is set, not for how long the camera stays there.
        bool camera;
        // The desk and cashier rows wait for the event's start delay; the HR, staff and area rows
        // do not.
        bool waitsForDelay;
    };
    // Neighbouring cases differ in few arguments. For staff recruitment, the count going from 0 to
    // 1 turns finish on and leaves the marker, while the flag before it hides the marker without
    // finishing the step.
    const std::vector<Case> cases = {
        {"desk unlock",
         [&](GuideAnswer& a) { GuideTargetAnswers::UnlockCashierDesk(a, true, false, point); },
         true, true, false, true, true},
        {"go cashier, desk idle",
         [&](GuideAnswer& a) { GuideTargetAnswers::GoCashier(a, false, false, point); }, false,
         false, false, true, true},
        {"go cashier, customer at the till",
         [&](GuideAnswer& a) { GuideTargetAnswers::GoCashier(a, true, false, point); }, true, true,
         false, true, true},
        {"go cashier, paid",
         [&](GuideAnswer& a) { GuideTargetAnswers::GoCashier(a, false, true, point); }, false,
         false, true, true, true},
        {"hire cashier",
         [&](GuideAnswer& a) { GuideTargetAnswers::HireCashier(a, true, false, point); }, true,
         true, false, false, true},
        {"hire cashier, paid in part",
         [&](GuideAnswer& a) { GuideTargetAnswers::HireCashier(a, false, false, point); }, true,
         false, false, false, true},
        {"cashier hired",
         [&](GuideAnswer& a) { GuideTargetAnswers::HireCashier(a, false, true, point); }, true,
         false, true, false, true},
        {"HR unlock", [&](GuideAnswer& a) { GuideTargetAnswers::UnlockHr(a, true, false, point); },
         true, true, false, false, false},
        {"staff recruitment",
         [&](GuideAnswer& a) { GuideTargetAnswers::StaffRecruitment(a, false, 0, point); }, true,
         true, false, false, false},
        {"staff recruitment, hiring",
         [&](GuideAnswer& a) { GuideTargetAnswers::StaffRecruitment(a, true, 0, point); }, true,
         false, false, false, false},
        {"staff recruited",
         [&](GuideAnswer& a) { GuideTargetAnswers::StaffRecruitment(a, false, 1, point); }, true,
         true, true, false, false},
        {"area, level too low",
         [&](GuideAnswer& a) {
             // The third argument is false here and true in the next case, with all the others
             // equal. It alone turns both start and marker from false to true; the camera place is
             // set either way.
             GuideTargetAnswers::UnlockArea(a, nullptr, false, false, true, false, point);
         },
         false, false, false, true, false},
        {"area, resumed and unlockable",
         [&](GuideAnswer& a) {
             GuideTargetAnswers::UnlockArea(a, nullptr, true, false, true, false, point);
         },
         true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh answer for each case, so a field the function forgets to set shows its default
        // and not the value of the case before.
        GuideAnswer answer;
        c.fill(answer);
        // Tells a real answer from the untouched default, which a case expecting plain refusals
        // could otherwise not do.
        EXPECT_TRUE(answer.Handled);
        EXPECT_EQ(answer.Start, c.start);
        EXPECT_EQ(answer.Marker, c.marker);
        EXPECT_EQ(answer.Finish, c.finish);
        EXPECT_EQ(answer.CameraFollow != nullptr, c.camera);
        EXPECT_EQ(answer.WaitsForDelay, c.waitsForDelay);
        // The point is set even when the marker is hidden, so the place is known whatever the
        // other answers are.
        EXPECT_EQ(answer.Point, point);
    }
    engine::Object::DestroyImmediate(spot);
    // The scene is destroyed when the test returns, and an active pointer left behind would lead
    // later tests to a dead object.
    engine::Scene::SetActive(nullptr);
}

}  // namespace

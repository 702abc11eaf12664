/*
 * Runs a salon from a prepared save and checks when a quarrel breaks out at its spot, how the
 * player settles it, and what remains after the customer is hidden or the world changes.
 * QuarrelSalon brings the game to battle, stops the spawners and finds the spot; a test then sets
 * the queue length and, where chance matters, puts a fixed draw into QuarrelChild::DrawChance. The
 * spot is followed through its WorkType: Leisure, HasCustomer while the customer walks in,
 * WaitWork, Working, Finished and Leisure again, with Lock before the guide step begins. Waits go
 * through SecondsUntil, which keeps the salon running until a state is reached.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lauch.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/support/log_capture.h"
#include "scene/create_customer_child.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/quarrel_child.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"
#include "ui/world_change.h"
#include "world/data_world.h"
#include "world/game_event_info.h"

namespace {

using ModuleWorkType = ConstClassValue::ModuleWorkType;
// One frame at 60 frames a second. Time checks allow 1.5 or 2.5 of these, because a change is only
// seen at a frame boundary.
constexpr double kFrame = 1.0 / 60.0;
// The guide rows: 20 opens the areas, 21 is "StopFighting".
constexpr int kBeforeStopFighting = 20;
constexpr int kStopFighting = 21;

// Someone standing in the washing queue who never moves.
struct Stander final : ICanLineInterface {
    bool CanGo() const override { return true; }
};

// The quarrel check's draws, fixed by the test.
int g_DrawValue = 0;
// Tells a check that drew and sent nobody from a check that never took place. It is shared by all
// salons in the process, so a test that reads it sets it to zero first.
int g_Draws = 0;
// The cases below put the limit between 90, which sends nobody, and 91, which sends a customer.
int FixedDraw() {
    ++g_Draws;
    return g_DrawValue;
}

// Row 21 in world 2, for example, gives the arguments "--world 2 --take-start-money --row 21".
testsupport::SalonHarness::Options AtRow(int row, int worldId = 1) {
    testsupport::SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave("--world " + std::to_string(worldId) +
                                                    " --take-start-money --row " +
                                                    std::to_string(row));
    return options;
}

// A salon of world 1 at a guide row, with the spawners stopped so that the test alone decides
// how long the washing queue is.
class QuarrelSalon {
public:
    // Find looks among the shown entities, so the run to battle has to come first. A failed run is
    // kept in started and reported by Ready instead of stopping the constructor.
    explicit QuarrelSalon(int row, int worldId = 1) : salon(AtRow(row, worldId)) {
        started = salon.RunToBattle();
        Find();
    }
    // DrawChance is static and outlives the salon, so it is cleared here; otherwise the next salon
    // would go on drawing the fixed value.
    ~QuarrelSalon() { QuarrelChild::DrawChance = nullptr; }

    // The shown world and its quarrel spot, its spawners stopped.
    void Find() {
        // Called again after a world change, because world and spot are plain pointers into the
        // world that was shown before.
        world = Lauch::Entity->GetEntity<WorldEntity>();
        if (world == nullptr) return;
        for (CreateCustomerChild* spawner : world->GetEntitiesChild<CreateCustomerChild>())
            spawner->guideIsFinish = false;
        spot = world->GetLeiSureModule<QuarrelChild>();
    }

    // To be asserted before anything else is used: State and QueueOf follow these pointers without
    // checking them.
    bool Ready() const { return started && spot != nullptr && world->WashHairLineUp != nullptr; }

    // The washing queue holds exactly `count` standers.
    void QueueOf(int count) {
        // Shortens from the back and then fills up, so the standers in line are the first ones of
        // the array. With seven queued these are 0 to 6 and the next to join is number 7, which
        // cannot be in line already. This holds while nobody else joins, and count may not exceed
        // the 12 standers.
        LineUpChild& queue = *world->WashHairLineUp;
        while (queue.LineUpCount() > count) queue.LeaveLine(queue.lineUpList.back());
        while (queue.LineUpCount() < count)
            queue.AddLineup(&standers[static_cast<std::size_t>(queue.LineUpCount())]);
    }
    ModuleWorkType State() const { return spot->WorkType().Value(); }
    // Game seconds until the spot reaches state, -1 when it does not within maxSeconds.
    double SecondsUntil(ModuleWorkType state, double maxSeconds) {
        // The clock is read before the run, so the result is the time spent in this call and not
        // the time since the state was last left. A timeout gives a negative value, which callers
        // compare with 0.
        const double start = engine::Time::TimeSinceStart();
        if (!salon.RunUntil([&] { return State() == state; }, maxSeconds)) return -1;
        return engine::Time::TimeSinceStart() - start;
    }
    // A quarrelling customer is sent in at once and argues at the spot.
    bool StartQuarrel() {
        // The spot refuses a customer unless the queue is longer than QuarrelLineCount, hence the
        // one extra. Reaching WaitWork means that the customer has arrived, and the limit of 30 s
        // leaves time for the walk.
        QueueOf(QuarrelChild::QuarrelLineCount + 1);
        spot->GM_AddQuarrelCustom();
        return SecondsUntil(ModuleWorkType::WaitWork, 30.0) >= 0;
    }
    // The arguing customer goes away once the quarrel is settled.
    bool EndQuarrel() {
        // The full settling time is enough whatever was done before. A quarrel that is already
        // Finished needs no more work, only the wait for the customer to leave the spot.
        if (State() == ModuleWorkType::WaitWork || State() == ModuleWorkType::Working)
            spot->StartWork(QuarrelChild::SettleSeconds);
        return SecondsUntil(ModuleWorkType::Leisure, 5.0) >= 0;
    }

    // Members are destroyed in reverse order of declaration, so this array has to stay above
    // salon.
    std::array<Stander, 12> standers;  // outlive the salon, whose queue points at them
    testsupport::SalonHarness salon;
    bool started = false;
    // Not owned, and valid only until the world is changed; Find sets it anew, as it does spot.
    WorldEntity* world = nullptr;
    QuarrelChild* spot = nullptr;
};

// The shown customers: with the spawners stopped, only the quarrelling one.
std::vector<Loomkit::IEntity*> Customers() {
    // A missing group and a group showing nobody both give an empty list, so callers need not tell
    // them apart.
    Loomkit::IEntityGroup* group =
        Lauch::Entity->Manager().GetEntityGroup(CreateCustomerChild::CustomLogicName);
    return group != nullptr ? group->GetAllEntities() : std::vector<Loomkit::IEntity*>();
}

// Finds the text anywhere in a line, so whatever stands around it does not matter.
bool Logged(const testsupport::LogCapture& log, const std::string& text) {
    for (const std::string& line : log.Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Without an image or a sprite the name is empty, so a search for a face fails as a test failure
// rather than on a null pointer.
std::string SpriteName(const QuarrelChild& spot) {
    const auto* image = spot.Bind()->FaceImage->GetComponent<engine::Image>();
    return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->Name() : "";
}

TEST(QuarrelChildTest, AQuarrelIsChecksEveryTenSecondsWhileTheQueueIsLongAndTheGuideAllows) {
    struct Case {
        const char* name;
        int row;
        int queued;
        int draw;
        bool guideStartsNow;
        ModuleWorkType right;  // just after the queue (and the guide) are set
        int draws;             // checks within 25 s
        double quarrelAfter;   // seconds until a quarrelling customer is sent, -1: none
    };
    // With seven queued the checks fall at 10 s and 20 s, and the next would be at 30 s. A draw of
    // 91 wins the first one, which leaves one draw; a draw of 90 loses both, which leaves two
    // draws within the 25 s watched.
    const Case cases[] = {
        {"six queued: never a check", kStopFighting, 6, 99, false, ModuleWorkType::Leisure, 0,
         -1},
        {"seven queued, 91 drawn: on the first check", kStopFighting, 7, 91, false,
         ModuleWorkType::Leisure, 1, 10.0},
        {"seven queued, 90 drawn: a check every 10 s", kStopFighting, 7, 90, false,
         ModuleWorkType::Leisure, 2, -1},
        {"guide not started: locked", kBeforeStopFighting, 9, 99, false, ModuleWorkType::Lock, 0,
         -1},
        {"guide starts with seven queued: at once", kBeforeStopFighting, 7, 0, true,
         ModuleWorkType::HasCustomer, 0, 0.0},
        {"guide starts with six queued: free, no check", kBeforeStopFighting, 6, 99, true,
         ModuleWorkType::Leisure, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a salon of its own, so neither the time already counted towards a check
        // nor the guide's state carries over.
        QuarrelSalon salon(c.row);
        ASSERT_TRUE(salon.Ready());
        g_Draws = 0;
        g_DrawValue = c.draw;
        // Set inside the loop because the salon of the case before cleared it when it was
        // destroyed.
        QuarrelChild::DrawChance = &FixedDraw;
        salon.QueueOf(c.queued);
        // The queue is filled before the step starts, because the start looks at its length: seven
        // send a customer at once without a draw, six only unlock the spot.
        if (c.guideStartsNow)
            testsupport::SalonHarness::FindGuideEvent(ConstClassValue::GameEventName_StopFighting)
                ->StartGameEvent();
        EXPECT_EQ(salon.State(), c.right);
        // The state waited for below has already been reached, so there is nothing left to time.
        if (c.right == ModuleWorkType::HasCustomer) continue;
        const double sent = salon.SecondsUntil(ModuleWorkType::HasCustomer, 25.0);
        if (c.quarrelAfter < 0) {
            EXPECT_LT(sent, 0);
            EXPECT_EQ(g_Draws, c.draws);
        } else {
            EXPECT_NEAR(sent, c.quarrelAfter, 2.5 * kFrame);
            EXPECT_EQ(g_Draws, c.draws);
        }
    }
}

// The ten seconds go on counting while the queue is short, and only the draw is held back. A draw
// of 95 is above the limit, so the first draw made must send a customer.
TEST(QuarrelChildTest, ACheckThatCameDueWhileTheQueueWasShortIsDrawnWhenItIsLongAgain) {
    QuarrelSalon salon(kStopFighting);
    ASSERT_TRUE(salon.Ready());
    g_Draws = 0;
    g_DrawValue = 95;
    QuarrelChild::DrawChance = &FixedDraw;
    salon.QueueOf(7);
    // A condition that never holds makes this a plain wait of 4 s.
    salon.salon.RunUntil([] { return false; }, 4.0);
    salon.QueueOf(6);
    // By the end 24 s have passed since the start, well beyond the 10 s, and still nothing may be
    // drawn with six in line.
    EXPECT_LT(salon.SecondsUntil(ModuleWorkType::HasCustomer, 20.0), 0);
    EXPECT_EQ(g_Draws, 0);
    salon.QueueOf(7);
    // Had the count begun afresh with the longer queue, the customer would come after 10 s and
    // miss the 5 s limit.
    EXPECT_NEAR(salon.SecondsUntil(ModuleWorkType::HasCustomer, 5.0), 0.0, 1.5 * kFrame);
    EXPECT_EQ(g_Draws, 1);
}

TEST(QuarrelChildTest, SettlingTakesFiveSecondsOfWorkAndBreakingOffKeepsWhatWasDone) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // seconds of work; a negative step: the player walks off
        ModuleWorkType after;
        float readyWorkTime;
    };
    // In the last case 3 s are done, the player leaves and returns, and 2 s more make 5. If
    // leaving lost the 3 s, the state would still be Working with 2 s done. The steps of 0 add no
    // time.
    const Case cases[] = {
        {"steps summing to exactly 5 s settle", {0.f, 2.5f, 2.5f}, ModuleWorkType::Finished, 5.f},
        {"4.9 s is not enough", {0.f, 4.9f}, ModuleWorkType::Working, 4.9f},
        {"walking off at 3 s keeps the 3 s", {0.f, 3.f, -1.f}, ModuleWorkType::WaitWork, 3.f},
        {"back after walking off: 2 more seconds", {0.f, 3.f, -1.f, 0.f, 2.f},
         ModuleWorkType::Finished, 5.f},
    };
    // One salon serves all the cases, so each has to end with the spot free and its work time back
    // at zero.
    QuarrelSalon salon(kStopFighting);
    ASSERT_TRUE(salon.Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(salon.StartQuarrel());
        EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), 0.f);
        for (float step : c.steps) {
            if (step < 0)
                salon.spot->BreakOffWork();
            else
                salon.spot->StartWork(step);
        }
        EXPECT_EQ(salon.State(), c.after);
        EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), c.readyWorkTime);
        EXPECT_EQ(salon.spot->CompleteWork, c.after == ModuleWorkType::Finished);
        ASSERT_TRUE(salon.EndQuarrel());
        EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), 0.f);
        // EndQuarrel settles even the cases that stopped short, so the flag is put back by hand
        // for the next case, which expects it false until its own work is done.
        salon.spot->CompleteWork = false;
    }
}

TEST(QuarrelChildTest, OnlyAQuarrelGoingOnCanBeWorkedAndTheDebugSenderRefusesAsItSays) {
    testsupport::LogCapture log;
    QuarrelSalon salon(kStopFighting);
    ASSERT_TRUE(salon.Ready());
    // Nobody quarrels: standing on the (hidden) spot does nothing.
    salon.spot->StartWork(10.f);
    EXPECT_EQ(salon.State(), ModuleWorkType::Leisure);
    EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), 0.f);

    // Exactly QuarrelLineCount is still too short a queue; the limit has to be exceeded.
    salon.QueueOf(QuarrelChild::QuarrelLineCount);
    salon.spot->GM_AddQuarrelCustom();
    EXPECT_TRUE(Logged(log, "Warning: 队伍人数不够 不能吵架"));
    EXPECT_EQ(salon.State(), ModuleWorkType::Leisure);
    salon.QueueOf(QuarrelChild::QuarrelLineCount + 1);
    salon.spot->GM_AddQuarrelCustom();
    // The state changes within the call itself, with no frame run in between. That is why the
    // second request right after it is refused.
    EXPECT_EQ(salon.State(), ModuleWorkType::HasCustomer);
    salon.spot->GM_AddQuarrelCustom();
    EXPECT_TRUE(Logged(log, "Warning: 已经有吵架的人了"));

    // A finished quarrel pays nothing twice: more work changes nothing.
    ASSERT_GE(salon.SecondsUntil(ModuleWorkType::WaitWork, 30.0), 0);
    salon.spot->StartWork(QuarrelChild::SettleSeconds);
    // The extra second must not be added: the work time stays at SettleSeconds and the state stays
    // Finished.
    salon.spot->StartWork(1.f);
    EXPECT_EQ(salon.State(), ModuleWorkType::Finished);
    EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), QuarrelChild::SettleSeconds);
}

TEST(QuarrelChildTest, ACustomerHiddenOnTheWayOrWhileArguingFreesTheSpot) {
    for (bool arrived : {false, true}) {
        SCOPED_TRACE(arrived ? "while arguing" : "on the way");
        QuarrelSalon salon(kStopFighting);
        ASSERT_TRUE(salon.Ready());
        salon.QueueOf(7);
        salon.spot->GM_AddQuarrelCustom();
        ASSERT_EQ(salon.State(), ModuleWorkType::HasCustomer);
        if (arrived) { ASSERT_GE(salon.SecondsUntil(ModuleWorkType::WaitWork, 30.0), 0); }
        const std::vector<Loomkit::IEntity*> shown = Customers();
        // With the spawners stopped the quarrelling customer is the only one shown, so the front
        // entry must be the one to hide.
        ASSERT_EQ(shown.size(), 1u);
        Lauch::Entity->HideEntity(static_cast<LoomkitRuntime::Entity*>(shown.front()));
        // The spot has to notice the loss by itself within about a frame, since a hidden customer
        // never walks off.
        EXPECT_NEAR(salon.SecondsUntil(ModuleWorkType::Leisure, 1.0), 0.0, 1.5 * kFrame);
        EXPECT_FALSE(salon.spot->WorkSpot()->GetGameObject()->ActiveSelf());
    }
}

// In-use count of a pooled class.
int InUse(const std::string& typeName) {
    // A class that has no entry in the pool's list counts as 0 in use.
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
        if (info.TypeName() == typeName) return info.UsingReferenceCount();
    return 0;
}

TEST(QuarrelChildTest, AWorldChangeDuringAQuarrelLeavesNothingBehindAndTheQuarrelIsGoneOnReturn) {
    testsupport::LogCapture log;
    // Starts in world 2, so that there is a world before it to go to and come back from.
    QuarrelSalon salon(kStopFighting, 2);
    ASSERT_TRUE(salon.Ready());
    ASSERT_EQ(Lauch::World->CurrentWorldID().Value(), 2);
    // Taken before the quarrel, as the number of timers a quiet salon uses.
    const int timers = InUse("TimeKeepData");
    ASSERT_TRUE(salon.StartQuarrel());
    salon.salon.Step(30);  // a check timer runs too: the queue is long

    WorldChange::ToLastWorld();
    ASSERT_TRUE(salon.salon.RunUntil([&] { return salon.salon.InBattle(); }, 10.0));
    ASSERT_EQ(Lauch::World->CurrentWorldID().Value(), 1);
    salon.salon.Step(120);  // the curtains part
    WorldChange::ToNextWorld();
    ASSERT_TRUE(salon.salon.RunUntil([&] { return salon.salon.InBattle(); }, 10.0));
    ASSERT_EQ(Lauch::World->CurrentWorldID().Value(), 2);
    salon.Find();
    ASSERT_TRUE(salon.Ready());
    // Gives the returned world two frames to update before its state is read.
    salon.salon.Step(2);
    EXPECT_EQ(salon.State(), ModuleWorkType::Leisure) << "the step has started: quarrels may come";
    EXPECT_EQ(salon.spot->Customer.Get(), nullptr);
    EXPECT_FLOAT_EQ(salon.spot->ReadyWorkTime().Value(), 0.f);
    EXPECT_FALSE(salon.spot->WorkSpot()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(salon.spot->Bind()->WorkUI->ActiveSelf());
    // Fewer timers than before are fine; more would mean that one from the world left behind is
    // still held.
    EXPECT_LE(InUse("TimeKeepData"), timers) << "the quarrel check's timer went with the world";
    // Searching backwards from position 0 can only match at the start, so a line that merely
    // mentions an error further on does not count.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
}

// Records the camera moves asked of the scene and passes them on to the game's camera.
struct QuarrelRecordingCamera final : ICameraDirector {
    ICameraDirector* game = nullptr;
    std::vector<std::pair<engine::Transform*, float>> moves;
    // The target and the seconds are kept for the checks, while the delay and the zoom flag are
    // only handed on.
    void FollowFor(engine::Transform* target, float seconds, float delay, bool keepZoom) override {
        moves.emplace_back(target, seconds);
        if (game != nullptr) game->FollowFor(target, seconds, delay, keepZoom);
    }
};

TEST(QuarrelChildTest, TheCameraShowsTheSpotOnceWhenTheQuarrelBeginsEvenForAResumedStep) {
    QuarrelSalon salon(kStopFighting);
    ASSERT_TRUE(salon.Ready());
    QuarrelRecordingCamera camera;
    camera.game = WorldSceneHooks::Camera;
    WorldSceneHooks::Camera = &camera;
    ASSERT_TRUE(salon.StartQuarrel());
    salon.salon.Step(120);  // the quarrel goes on, nobody settles it
    // Put back before the asserts below, which can leave the test early while the hook still
    // points at this local camera.
    WorldSceneHooks::Camera = camera.game;
    ASSERT_EQ(camera.moves.size(), 1u);
    EXPECT_EQ(camera.moves.front().first, salon.spot->WorkSpot());
    EXPECT_FLOAT_EQ(camera.moves.front().second, QuarrelChild::CameraSeconds);
}

// The player walks onto the spot, settles for 3 s, walks off, comes back and settles it.
TEST(QuarrelChildTest, ThePlayerSettlesAQuarrelByStandingOnItsSpotAndTheGuideStepFinishes) {
    QuarrelSalon salon(kStopFighting);
    ASSERT_TRUE(salon.Ready());
    QuarrelChild& spot = *salon.spot;
    GameEventInfo* stopFighting =
        testsupport::SalonHarness::FindGuideEvent(ConstClassValue::GameEventName_StopFighting);
    ASSERT_NE(stopFighting, nullptr);
    engine::Transform* trigger = spot.WorkSpot();
    EXPECT_FALSE(trigger->GetGameObject()->ActiveSelf()) << "no quarrel, no spot";
    // Without a quarrel the guide step has nothing to point at, so it may not start yet.
    EXPECT_FALSE(spot.CanStartGuide(stopFighting));
    EXPECT_FALSE(spot.Bind()->WorkUI->ActiveSelf());

    ASSERT_TRUE(salon.StartQuarrel());
    EXPECT_TRUE(trigger->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(spot.Bind()->WorkUI->ActiveSelf());
    EXPECT_NE(SpriteName(spot).find("face_angry"), std::string::npos) << SpriteName(spot);
    // The guide: the marker over the spot, the tip, and the camera even for a resumed step.
    EXPECT_FALSE(stopFighting->CanMoveCamera()) << "resumed from the save";
    EXPECT_TRUE(spot.CanStartGuide(stopFighting));
    EXPECT_TRUE(spot.CanShowGuideWorldUI(stopFighting));
    EXPECT_TRUE(spot.CanShowGuideTip(stopFighting));
    const engine::Vector3 at = trigger->Position();
    EXPECT_EQ(spot.GetGuideUIPosition(stopFighting, false), at + engine::Vector3(0.f, 10.f, 0.f));
    EXPECT_EQ(spot.GetGuideUIPosition(stopFighting, true), at);
    // The node comes back through this argument; starting from null shows that the call has set
    // it.
    engine::Transform* follow = nullptr;
    EXPECT_FLOAT_EQ(spot.GetCameraMoveNode(stopFighting, follow), 1.f);
    EXPECT_EQ(follow, trigger);
    EXPECT_FALSE(spot.CanFinishGuide(stopFighting));

    ASSERT_TRUE(salon.salon.DrivePlayerTo(spot.GetWorkStand().Position, 30.0, 0.5f));
    // No work is handed in by the test here: standing on the spot is what starts it.
    ASSERT_GE(salon.SecondsUntil(ModuleWorkType::Working, 1.0), 0);
    EXPECT_NE(SpriteName(spot).find("face_wait"), std::string::npos) << SpriteName(spot);
    EXPECT_FALSE(spot.CanShowGuideWorldUI(stopFighting)) << "the marker hides while settling";
    salon.salon.RunUntil([&] { return spot.ReadyWorkTime().Value() >= 3.f; }, 10.0);
    // Off the spot: the quarrel waits again with the 3 s done.
    const engine::Vector3 away = spot.GetWorkStand().Position + engine::Vector3(0.f, 0.f, -8.f);
    ASSERT_TRUE(salon.salon.DrivePlayerTo(away, 10.0, 0.5f));
    EXPECT_EQ(salon.State(), ModuleWorkType::WaitWork);
    const float kept = spot.ReadyWorkTime().Value();
    EXPECT_GE(kept, 3.f);
    // The player may get at most 0.2 s more, 12 frames, while walking off the spot.
    EXPECT_LT(kept, 3.2f) << "the work stops as the player walks off";
    EXPECT_NE(SpriteName(spot).find("face_angry"), std::string::npos);
    salon.salon.Step(60);
    EXPECT_FLOAT_EQ(spot.ReadyWorkTime().Value(), kept);

    ASSERT_TRUE(salon.salon.DrivePlayerTo(spot.GetWorkStand().Position, 10.0, 0.5f));
    ASSERT_GE(salon.SecondsUntil(ModuleWorkType::Working, 1.0), 0);
    // Only the rest is left to do: with 3.1 s kept, for example, it takes 1.9 s. Starting over
    // would take the full 5 s.
    EXPECT_NEAR(salon.SecondsUntil(ModuleWorkType::Finished, 10.0), 5.0 - kept, 1.5 * kFrame);
    EXPECT_TRUE(spot.CompleteWork);
    // The customer is told and walks off; the spot is free and hidden; the step finishes.
    ASSERT_GE(salon.SecondsUntil(ModuleWorkType::Leisure, 1.0), 0);
    EXPECT_EQ(spot.Customer.Get(), nullptr);
    EXPECT_FALSE(trigger->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(salon.salon.WaitGuideFinish(ConstClassValue::GameEventName_StopFighting, 5.0));
    salon.salon.Step(30);
    EXPECT_FALSE(spot.Bind()->WorkUI->ActiveSelf()) << "the bar shrank away";
    // The spot is free as soon as the customer turns away, but the walk out takes longer, so it
    // gets a wait of its own.
    EXPECT_TRUE(salon.salon.RunUntil([] { return Customers().empty(); }, 60.0))
        << "the quarrelling customer walks out";
}

}  // namespace

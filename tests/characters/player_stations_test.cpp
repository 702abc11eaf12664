/*
 * Drives the real player entity in a running salon against small recording fakes. The fixture
 * boots the game, waits for the player, then Place drops a trigger zone on or near the player
 * whose SendTarget is an object carrying one fake. Stepping frames lets physics report the
 * contact, the player finds the fake's interface and calls it, and the test reads back the fake's
 * counters and the player's state. Order matters: a fake has to be configured between Place and
 * the next Step, because the player may act on it from that step on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lauch.h"
#include "characters/player/client_character_entity.h"
#include "characters/player/money_entity.h"
#include "characters/player/sharmpoo_entity.h"
#include "economy/data_buff.h"
#include "economy/good_info.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/control_cinma_event.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/i_follow_cinema.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/spawn_data.h"
#include "scene/trigger_component.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/world_info.h"

namespace {

using ModuleWorkType = ConstClassValue::ModuleWorkType;
using engine::Vector2;
using engine::Vector3;

// A station as the player sees it: a pending work order that becomes Working once started.
class FakeStation final : public engine::Behaviour, public ICanWorkModuleInterface {
public:
    Loomkit::BindableProperty<ModuleWorkType> workType;
    float worked = 0.f;
    int breaks = 0;
    IReceiveTaskerInterface* receiver = nullptr;
    TransformStruct stand;

    Loomkit::BindableProperty<float> readyWorkTime;

    Loomkit::BindableProperty<ModuleWorkType>& WorkType() override { return workType; }
    int WorkLevel() override { return 1; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return readyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface* r) override { receiver = r; }
    // Called repeatedly while the player works, each call adding its slice of time, so worked is
    // the total number of seconds received. Setting Working again on later calls changes nothing.
    void StartWork(float addSeconds) override {
        workType.Value(ModuleWorkType::Working);
        worked += addSeconds;
    }
    // Returns the order to WaitWork rather than Finished, so the job is pending again. The counter
    // lets a test tell a break-off by the player from a station that stopped by itself.
    void BreakOffWork() override {
        ++breaks;
        workType.Value(ModuleWorkType::WaitWork);
    }
    TransformStruct GetWorkStand() override { return stand; }
    int GetWorkAnimationParameters() override { return 2; }
};

// A washing station's shampoo rack (at most 2) or the trash can (unbounded).
class FakeSharmpooTaker final : public engine::Behaviour, public IAddSharmpooInterface {
public:
    int limit = 2;
    std::vector<LoomkitRuntime::EntityLogic*> bottles;
    // With limit 2, one bottle gives 1 <= 1 and another fits; two give 2 <= 1 and the rack is
    // full. The cast keeps the comparison signed, so a limit of 0 compares against -1 and refuses
    // even the first bottle.
    bool CanAddSharmpoo() const override { return static_cast<int>(bottles.size()) <= limit - 1; }
    void AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) override { bottles.push_back(bottle); }
};

class FakeShelf final : public engine::Behaviour, public ISharmpooProviderInterface {
public:
    engine::Transform* SharmpooSpawn() const override { return GetTransform(); }
};

class FakeAdPickup final : public engine::Behaviour, public IAdRewardPickupInterface {
public:
    int opened = 0;
    int closed = 0;
    void OpenUI() override { ++opened; }
    void CloseUI() override { ++closed; }
};

class PlayerStationsTest : public ::testing::Test {
protected:
    // The player exists only once the battle scene runs, so Current() is read after RunToBattle.
    // The ten extra frames let the scene run on before a test places anything.
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle());
        player = ClientCharacterEntity::Current();
        ASSERT_NE(player, nullptr);
        salon.Step(10);
    }
    // A trigger under the player (or `offset` from it) that names `target`.
    template <class T>
    T* Place(Vector3 offset = Vector3::zero()) {
        // Target and zone are separate objects: the behaviour sits on the target and the zone only
        // points to it. The zone stays where it was placed, so walking away ends the contact. Its
        // centre is raised by 2 from the player's position.
        engine::GameObject* target = engine::GameObject::Create("Target");
        T* behaviour = target->AddComponent<T>();
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->IsTrigger(true);
        box->Size({4.f, 4.f, 4.f});
        zone->AddComponent<TriggerComponent>()->SendTarget = target;
        zone->GetTransform()->Position(Position() + offset + Vector3(0.f, 2.f, 0.f));
        return behaviour;
    }
    Vector3 Position() const { return player->CachedTransform()->Position(); }
    // Reads the animator's view of the work: the fake station's animation parameter, 2, while
    // working and 0 when idle.
    int Work() const { return player->m_Animator->GetInteger("WorkType"); }

    testsupport::SalonHarness salon;
    ClientCharacterEntity* player = nullptr;
};

TEST_F(PlayerStationsTest, StandingStillOnAWorkSpotWorksItAndTheStickBreaksItOff) {
    FakeStation* station = Place<FakeStation>();
    station->workType.Value(ModuleWorkType::WaitWork);
    // Half a unit aside and turned by 90 degrees, so that both the slide and the turn have
    // something to show.
    station->stand = TransformStruct(Position() + Vector3(0.5f, 0.f, 0.f), {0.f, 90.f, 0.f});
    // Contacts come from fixed steps (0.02 s): three frames hold the enter and a stay whatever
    // the step phase the frames before left.
    salon.Step(3);
    EXPECT_EQ(player->workModule, station);
    EXPECT_EQ(station->receiver, player);
    EXPECT_EQ(Work(), 2);
    // Sixty frames are one second. The 0.05 tolerance equals three frames, which covers work
    // already done during the three steps above.
    salon.Step(60);
    EXPECT_NEAR(station->worked, 1.f, 0.05f) << "a second of work a second";
    EXPECT_NEAR(Vector3::Distance(Position(), station->stand.Position), 0.f, 1e-3f)
        << "slid onto the stand";
    EXPECT_NEAR(player->CachedTransform()->EulerAngles().y, 90.f, 0.5f) << "turned to it";

    // The first Steer only presses the stick down; the second one, ten frames later, pushes it.
    salon.Pointer().Steer({1.f, 0.f});
    const float before = station->worked;
    salon.Step(10);  // the press, then the push
    salon.Pointer().Steer({1.f, 0.f});
    salon.Step(10);
    EXPECT_EQ(station->breaks, 1);
    EXPECT_EQ(player->workModule, nullptr);
    EXPECT_EQ(station->workType.Value(), ModuleWorkType::WaitWork);
    // Twenty frames of uninterrupted work would add about 0.33, so staying under 0.25 shows that
    // the work really stopped.
    EXPECT_LT(station->worked - before, 0.25f);
    salon.Pointer().Release();
    salon.Step(2);
}

TEST_F(PlayerStationsTest, AStationThatStopsWorkingByItselfEndsThePlayersWorkSilently) {
    FakeStation* station = Place<FakeStation>();
    station->workType.Value(ModuleWorkType::WaitWork);
    station->stand = TransformStruct(Position());
    salon.Step(3);
    ASSERT_EQ(player->workModule, station);
    // Changed from the station's side, without any input. The player has to notice it and let go
    // without calling BreakOffWork, which would turn Finished back into WaitWork.
    station->workType.Value(ModuleWorkType::Finished);
    salon.Step(2);
    EXPECT_EQ(player->workModule, nullptr);
    EXPECT_EQ(Work(), 0);
    EXPECT_EQ(station->breaks, 0);
}

TEST_F(PlayerStationsTest, AScriptedCameraMoveFreezesThePlayerAndPausesTheWork) {
    FakeStation* station = Place<FakeStation>();
    station->workType.Value(ModuleWorkType::WaitWork);
    station->stand = TransformStruct(Position());
    salon.Step(3);
    const float before = station->worked;
    IFollowCinema::Current()->AddControlEvent(
        ControlCinmaEvent::Create(player->CachedTransform(), 1.f, 0.f, 0.f));
    // Thirty frames of work would add 0.5; just 1/60 may arrive.
    salon.Step(30);
    EXPECT_FALSE(IFollowCinema::Current()->CanMove());
    EXPECT_FLOAT_EQ(station->worked, before + 1.f / 60.f) << "only the frame before the request";
}

TEST_F(PlayerStationsTest, TheShelfFillsBothHandsAndTheRackTakesOneAStepUpToTwo) {
    Place<FakeShelf>();
    salon.Step(5);
    ASSERT_EQ(player->takeItemList.size(), 2u) << "two carry slots, then nothing more";
    EXPECT_TRUE(player->m_Animator->GetBool("IsTake"));
    salon.Step(30);  // the bottles land in their slots
    CharacterBind* bind = player->Bind();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(player->takeItemList[i]->CachedTransform()->Parent(), bind->ItemParent[i]);
        EXPECT_NEAR(player->takeItemList[i]->CachedTransform()->LocalPosition().Magnitude(), 0.f,
                    1e-3f);
    }

    // Walk off the shelf onto a rack that already holds one bottle.
    salon.HoldStick({1.f, 0.f}, 90);
    EXPECT_EQ(player->takeItemList.size(), 2u) << "nothing is handed over while walking";
    FakeSharmpooTaker* rack = Place<FakeSharmpooTaker>();
    // A null entry is enough, since only the size of the list counts. One entry leaves room for
    // exactly one more, and the player keeps the second bottle.
    rack->bottles.push_back(nullptr);
    salon.Step(5);
    EXPECT_EQ(rack->bottles.size(), 2u) << "a rack at 1 takes one, then is full";
    EXPECT_EQ(player->takeItemList.size(), 1u);

    // Forty frames back are roughly 5 units: off the rack, but still short of the shelf, which
    // would fill the free hand again.
    salon.HoldStick({-1.f, 0.f}, 40);
    FakeSharmpooTaker* trash = Place<FakeSharmpooTaker>();
    trash->limit = 1000;
    salon.Step(5);
    EXPECT_EQ(trash->bottles.size(), 1u);
    EXPECT_TRUE(player->takeItemList.empty());
    EXPECT_FALSE(player->m_Animator->GetBool("IsTake"));
}

TEST_F(PlayerStationsTest, ABottleHiddenWhileCarriedIsNeverHandedOver) {
    Place<FakeShelf>();
    salon.Step(5);
    ASSERT_EQ(player->takeItemList.size(), 2u);
    // Hidden while it is still listed in the player's hands, so the list holds an entry whose
    // bottle is gone from view.
    Lauch::Entity->HideEntity(player->takeItemList.back().Get());
    salon.HoldStick({1.f, 0.f}, 90);
    FakeSharmpooTaker* trash = Place<FakeSharmpooTaker>();
    trash->limit = 1000;
    salon.Step(5);
    ASSERT_EQ(trash->bottles.size(), 1u) << "only the bottle still shown";
    EXPECT_NE(trash->bottles.front(), nullptr);
    // Both entries leave the list, although one bottle alone reached the trash.
    EXPECT_TRUE(player->takeItemList.empty());
}

TEST_F(PlayerStationsTest, WalkingSpeedFollowsTheHandsAndTheSpeedBuffWhichAlsoShowsTheCar) {
    const auto walkedInASecond = [&] {
        const Vector3 start = Position();
        // One frame for the press and sixty for the push give a full second of walking. The ten
        // frames after it let the player come to rest before the distance is taken.
        salon.HoldStick({1.f, 0.f}, 61);
        salon.Step(10);
        return Vector3::Distance(Position(), start);
    };
    EXPECT_NEAR(walkedInASecond(), 10.f, 0.5f) << "empty hands";
    Place<FakeShelf>();
    salon.Step(3);
    ASSERT_FALSE(player->takeItemList.empty());
    EXPECT_NEAR(walkedInASecond(), 7.5f, 0.4f) << "carrying";

    Lauch::Buff->AddBuffTime(GameBuff::BuffType::Speed, 60.0);
    salon.Step();
    EXPECT_TRUE(player->Bind()->Car->ActiveSelf()) << "the car shows standing still too";
    EXPECT_NEAR(player->Bind()->CharacterModel->LocalPosition().y, ClientCharacterEntity::inCarPosY,
                1e-5f);
    // Read from the game instead of being fixed here, so the expected speed follows the buff: a
    // ratio of 0.5 would mean 15 units a second. The carrying slowdown does not enter the formula.
    const float ratio = Lauch::Buff->GetBuffRatio(GameBuff::BuffType::Speed);
    const Vector3 start = Position();
    salon.Pointer().Steer({1.f, 0.f});
    salon.Step();
    salon.Pointer().Steer({1.f, 0.f});
    salon.Step(2);
    // Three frames are too short to measure a speed, so any movement along x is enough.
    EXPECT_GT(Position().x - start.x, 0.f) << "moves before the animator is in walk";
    salon.Pointer().Release();
    salon.Step(10);
    EXPECT_NEAR(walkedInASecond(), (ratio + 1.f) * 10.f, 0.6f) << "the buff, carrying or not";

    FakeStation* station = Place<FakeStation>();
    station->workType.Value(ModuleWorkType::WaitWork);
    station->stand = TransformStruct(Position());
    // Emptied directly, so the player meets the station with nothing carried.
    player->takeItemList.clear();
    salon.Step(3);
    ASSERT_EQ(player->workModule, station);
    EXPECT_FALSE(player->Bind()->Car->ActiveSelf()) << "no car while working";
}

TEST_F(PlayerStationsTest, AnAdPickupOpensWhileStandingOnItAndClosesOnLeaving) {
    FakeAdPickup* pickup = Place<FakeAdPickup>();
    salon.Step(3);
    // Opening may be requested more than once during a visit, so no exact count is expected;
    // closing has to happen exactly once.
    EXPECT_GT(pickup->opened, 0);
    salon.HoldStick({0.f, 1.f}, 60);
    EXPECT_EQ(pickup->closed, 1);
}

TEST_F(PlayerStationsTest, CollectedNotesFlyToThePickUpPointAndCreditTheirValueOnLanding) {
    GoodInfo* gold = Lauch::World->WorldInfo()->GoldData();
    const double start = gold->Count();
    // The zero row checks that a worthless note still flies, lands and is hidden while the balance
    // stays put.
    const struct {
        double value;
        double credited;
    } cases[] = {{25.0, 25.0}, {0.0, 0.0}};
    for (const auto& c : cases) {
        const double before = gold->Count();
        auto* data = SpawnData::Create<MoneyData>(TransformStruct(Position() + Vector3(5, 0, 0)));
        data->Money = c.value;
        auto* note = Lauch::Entity->ShowEntityFormConfig<MoneyEntity>("Money", std::any(data));
        ASSERT_NE(note, nullptr);
        note->JumpGetGold(player->GetPickTransform(),
                          player->GetPickToPos(IPickUpInterface::Space::Self), 2.f, 0.1f);
        // The flight is checked at two moments: after 20 frames, a third of a second, nothing is
        // credited; after 40 the note has landed.
        salon.Step(20);
        EXPECT_DOUBLE_EQ(gold->Count(), before) << "still in the air";
        salon.Step(20);
        EXPECT_DOUBLE_EQ(gold->Count(), before + c.credited);
        EXPECT_FALSE(note->Available()) << "hidden on landing";
    }
    // Over both rows the balance grows by 25 + 0, so no note was paid twice.
    EXPECT_DOUBLE_EQ(gold->Count(), start + 25.0);
    EXPECT_EQ(player->GetPickToPos(IPickUpInterface::Space::World), Position() + Vector3(0, 6, 0));
}

}  // namespace

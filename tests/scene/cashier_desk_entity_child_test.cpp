#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/good_info.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/type_registry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/support/log_capture.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/money_kuang_child.h"
#include "scene/spawn_data.h"
#include "scene/unlock_progress_ui_child.h"
#include "station_fixture.h"
#include "world/cashier_desk_info.h"
#include "world/game_event_info.h"
#include "world/level_info.h"

namespace {

using stationtest::Record;
using stationtest::World;

using WorkType = ConstClassValue::ModuleWorkType;

// Someone in the payment queue: paying once at the till, or still walking up.
struct Payer final : ICanLineInterface, ICustomKindInterface, ICustomerInterface {
    // Set to false for a customer who stands first in line but has not yet begun to pay.
    bool paying = true;
    // Counts the calls, so a payer served twice would show as well as one not served.
    int finished = 0;
    bool CanGo() const override { return true; }
    ConstClassValue::CustomerType GetCustomType() const override {
        return ConstClassValue::CustomerType::WashHair;
    }
    bool IsLeaving() const override { return false; }
    bool IsPaying() const override { return paying; }
    void WorkFinish() override { ++finished; }
    engine::Vector3 GetMoneySpawnPos() const override { return {0.f, 6.f, 0.f}; }
};

// Stands in for the staff entity: records what it was shown with.
class TestCashier final : public LoomkitRuntime::EntityLogic {
public:
    // Static, so it outlives each test's salon; SetUp clears it to drop pointers to entities of
    // the test before.
    static inline std::vector<TestCashier*> s_Shown;
    ConstClassValue::HireType type = ConstClassValue::HireType::Employe;
    TransformStruct at;
    void OnShow(const std::any& userData) override {
        EntityLogic::OnShow(userData);
        auto* data = std::any_cast<HireCharacterData*>(userData);
        type = data->HireType;
        at = data->Transform;
        // The data belongs to the reference pool and may be reused after this, so its fields are
        // copied out first.
        Loomkit::ReferencePool::Release(data);
        s_Shown.push_back(this);
    }
};

constexpr const char* kCashierLogic = "TestCashier";

class CashierDeskEntityChildTest : public stationtest::StationTest {
protected:
    void SetUp() override {
        // The type registry outlives a single test, so the logic is registered only the first
        // time.
        if (!engine::TypeRegistry::IsRegistered(kCashierLogic))
            engine::TypeRegistry::Register<TestCashier, engine::Behaviour>(kCashierLogic);
        // Set before the base SetUp, so the salon already starts with the test's logic name.
        CashierDeskEntityChild::CashierLogicName = kCashierLogic;
        TestCashier::s_Shown.clear();
        StationTest::SetUp();
        // An entity can be shown only in a group of its own kind, so one is added if the salon
        // hasn't got it.
        if (Lauch::Entity->GetEntityGroup<TestCashier>() == nullptr)
            Lauch::Entity->AddEntityGroup(kCashierLogic);
        desk = World()->GetEntityChild<CashierDeskEntityChild>();
        ASSERT_NE(desk, nullptr);
    }
    // Also undoes the unknown name that the last test sets.
    void TearDown() override { CashierDeskEntityChild::CashierLogicName = "HireCharacterEntity"; }

    void OpenDesk() {
        desk->Data->UnlockInfo()->Unlock();
        ASSERT_EQ(desk->WorkType().Value(), WorkType::Leisure);
    }
    // Joining the line doesn't alert the desk; CustomArrive is what takes it from Leisure to
    // WaitWork.
    void Queue(Payer& payer) {
        desk->CashierLineUp->AddLineup(&payer);
        desk->CustomArrive();
    }

    CashierDeskEntityChild* desk = nullptr;
};

TEST_F(CashierDeskEntityChildTest, ASecondOfTillWorkIsNotYetAPaymentAnyMoreWorkIs) {
    OpenDesk();
    Payer first, second;
    Queue(first);
    // Added without CustomArrive, so the desk isn't told of the second payer and can fall back to
    // Leisure after the first has paid.
    desk->CashierLineUp->AddLineup(&second);
    EXPECT_EQ(desk->WorkType().Value(), WorkType::WaitWork);

    desk->StartWork(0.5f);
    desk->BreakOffWork();
    EXPECT_EQ(desk->WorkType().Value(), WorkType::WaitWork);
    EXPECT_FLOAT_EQ(desk->ReadyWorkTime().Value(), 0.5f);  // kept for the next worker
    // The total is now 0.5 + 0.5 = 1.0 exactly. A payment needs more than a second, so the desk is
    // still Working.
    desk->StartWork(0.5f);
    EXPECT_EQ(desk->WorkType().Value(), WorkType::Working);
    EXPECT_EQ(first.finished, 0);
    EXPECT_FALSE(desk->CompletePay);

    // Brings the total to 1.01, which completes the payment, moves the line on and resets the work
    // time.
    desk->StartWork(0.01f);
    EXPECT_EQ(first.finished, 1);
    EXPECT_EQ(desk->CashierLineUp->GetFirstLine(), &second);
    EXPECT_DOUBLE_EQ(desk->moneyChild->Money(), 20.0);
    EXPECT_EQ(desk->WorkType().Value(), WorkType::Leisure);
    EXPECT_FLOAT_EQ(desk->ReadyWorkTime().Value(), 0.f);
    EXPECT_TRUE(desk->CompletePay);

    // Nobody at the till: standing on it completes nothing.
    desk->StartWork(2.f);
    EXPECT_EQ(desk->WorkType().Value(), WorkType::Leisure);
    EXPECT_EQ(second.finished, 0);
}

TEST_F(CashierDeskEntityChildTest, AFrontCustomerNotYetPayingKeepsItsPlaceAndPaysNothing) {
    OpenDesk();
    Payer walking;
    walking.paying = false;
    Queue(walking);
    // The time is past the one-second limit, so the only thing that holds the payment back is the
    // customer's IsPaying.
    desk->StartWork(1.5f);
    EXPECT_EQ(walking.finished, 0);
    EXPECT_EQ(desk->CashierLineUp->GetFirstLine(), &walking);
    EXPECT_DOUBLE_EQ(desk->moneyChild->Money(), 0.0);
    // The desk still ends its round of work as if paid, with CompletePay set, though no money came
    // in and the line did not move.
    EXPECT_EQ(desk->WorkType().Value(), WorkType::Leisure);
    EXPECT_TRUE(desk->CompletePay);
}

TEST_F(CashierDeskEntityChildTest, TheHirePointWaitsForItsGuideEventAndHiresTheCashierAtTheTill) {
    OpenDesk();
    ASSERT_NE(desk->unlockHireChild, nullptr);
    GameEventInfo* hire = testsupport::SalonHarness::FindGuideEvent("HireCashier");
    ASSERT_NE(hire, nullptr);
    salon.Step();
    // An open desk is not enough: the hire point stays hidden until its guide event has started.
    EXPECT_FALSE(desk->Bind()->UnlockHireUI->UI->ActiveSelf());

    hire->StartGameEvent();
    salon.Step();
    EXPECT_TRUE(desk->Bind()->UnlockHireUI->UI->ActiveSelf());
    UnlockDataProgressGood* record = desk->Data->CashierUnlockInfo();
    Record()->GoldData()->AddCount(100);
    // Remembered before the hire, so the check below sees only the experience the hire itself
    // brings.
    const int exp = Record()->LevelInfo()->Exp().Value();
    record->AddGetGold(4);
    EXPECT_FALSE(desk->CashierHired());
    // Together with the 4 above, 104 is offered, more than the price. The record must stop at the
    // cost, as checked two lines below.
    record->AddGetGold(100);
    EXPECT_TRUE(desk->CashierHired());
    EXPECT_DOUBLE_EQ(record->GetGold().Value(), record->GetUnlockCost().Count);
    // Once the cashier is hired the desk lets go of its hire point, so it can't be paid for again.
    EXPECT_EQ(desk->unlockHireChild, nullptr);
    EXPECT_EQ(Record()->LevelInfo()->Exp().Value(), exp + 10);
    // Exactly one entity may be shown, even though gold was added in two parts.
    ASSERT_EQ(TestCashier::s_Shown.size(), 1u);
    EXPECT_EQ(TestCashier::s_Shown[0]->type, ConstClassValue::HireType::Cahier);
    EXPECT_EQ(TestCashier::s_Shown[0]->at, desk->GetWorkStand());
}

TEST_F(CashierDeskEntityChildTest, WithoutAStaffLogicHiringFailsWithAClearError) {
    testsupport::LogCapture log;
    // Replaces the name given in SetUp with one that no logic is registered under.
    CashierDeskEntityChild::CashierLogicName = "NoSuchStaff";
    OpenDesk();
    Record()->GoldData()->AddCount(100);
    desk->Data->CashierUnlockInfo()->AddGetGold(100);
    // The hire stands in the record although no cashier could be shown; the error line is what
    // tells of it.
    EXPECT_TRUE(desk->CashierHired());
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(),
                        "Error: No cashier can be shown: no entity logic is registered as "
                        "'NoSuchStaff'"),
              log.Lines().end());
}

}  // namespace

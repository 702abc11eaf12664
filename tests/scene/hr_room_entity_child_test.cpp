/*
 * Takes the hire room of a live world through its cycle of locked, waiting, working and waiting
 * again, and checks that the hire panel follows. StartWork and BreakOffWork are called directly,
 * in place of a player walking on and off the spot. The panel is looked up through the global UI,
 * and the salon is stepped after a close before the panel is expected to be gone.
 */
#include <gtest/gtest.h>

#include "app/lauch.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/hr_room_entity_child.h"
#include "station_fixture.h"
#include "ui/ui_hire.h"

namespace stationtest {
namespace {

using WorkTypeValue = ConstClassValue::ModuleWorkType;

class HRRoomEntityChildTest : public StationTest {
protected:
    HRRoomEntityChild* Room() { return World()->GetEntityChild<HRRoomEntityChild>(); }
    static bool PanelOpen() { return Lauch::UI->GetUIForm<UIHire>() != nullptr; }
};

TEST_F(HRRoomEntityChildTest, StandingOnTheSpotOpensTheHirePanelOnceAVisitAndSteppingOffClosesIt) {
    HRRoomEntityChild* room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->WorkType().Value(), WorkTypeValue::Lock);
    room->Data->UnlockInfo()->Unlock();
    ASSERT_EQ(room->WorkType().Value(), WorkTypeValue::WaitWork);

    room->StartWork(0.f);
    EXPECT_TRUE(room->isOpen);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(room->WorkType().Value(), WorkTypeValue::Working);
    // Closed by its own button while the player still stands there: not opened again.
    Lauch::UI->CloseUIForm<UIHire>();
    salon.Step(2);
    room->StartWork(0.5f);
    // Progress adds up over the calls, 0 + 0.5 + 0.5 = 1, and even at 1 the panel stays shut
    // within this visit.
    room->StartWork(0.5f);
    EXPECT_FLOAT_EQ(room->ReadyWorkTime().Value(), 1.f);
    EXPECT_FALSE(PanelOpen());

    room->BreakOffWork();
    EXPECT_FALSE(room->isOpen);
    EXPECT_FLOAT_EQ(room->ReadyWorkTime().Value(), 0.f);
    EXPECT_EQ(room->WorkType().Value(), WorkTypeValue::WaitWork);

    // BreakOffWork ended the visit, so this first call of the next one may open the panel again.
    room->StartWork(0.f);
    EXPECT_TRUE(PanelOpen());
    room->BreakOffWork();
    salon.Step(2);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(HRRoomEntityChildTest, TheWorkerSideAnswersTheSpotAndTheHrAnimation) {
    HRRoomEntityChild* room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->WorkLevel(), 1);
    EXPECT_EQ(room->GetWorkAnimationParameters(), 0);
    const engine::Transform* spot = room->Bind()->TouchWork->GetTransform();
    EXPECT_EQ(room->GetWorkStand().Position, spot->Position());
    // Nothing to hand over: the room posts no task.
    room->ChangeReceiver(nullptr);
}

}  // namespace
}  // namespace stationtest

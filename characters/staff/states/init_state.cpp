/*
 * Looks for work on each update and leaves once it finds some. A cashier gets its desk stored and
 * goes to CollectMoneyState. An employee is matched against the board's untaken orders; a granted
 * one is kept on the staff member before the state changes, because the following states read it
 * from there. With no order and empty hands the state stays current and asks again on the next
 * update.
 */
#include "characters/staff/states/init_state.h"

#include "characters/staff/states/collect_money_state.h"
#include "characters/staff/states/go_get_sharmpoo_state.h"
#include "characters/staff/states/go_put_out_sharmpoo_state.h"
#include "characters/staff/states/go_rubiish_state.h"
#include "characters/staff/states/go_work_state.h"
#include "framework/runtime/components/log.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/current_world.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/world_info.h"

namespace HireCharacter {

using HireType = ConstClassValue::HireType;

void InitState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    HireCharacterEntity& staff = *machine->Owner();
    if (staff.HireType() == HireType::Cahier) {
        // Stored before the change of state, since CollectMoneyState::OnEnter reads it back
        // through PlayModule().
        staff.KeepPlayModule(WorldModule<CashierDeskEntityChild>());
        ChangeState<CollectMoneyState>(machine);
        return;
    }
    if (staff.HireType() != HireType::Employe) {
        LoomkitRuntime::Log::Error("HireType:{0} not deal", static_cast<int>(staff.HireType()));
        return;
    }
    WorldInfo* world = CurrentWorld::Record();
    MissionData* board = world != nullptr ? world->MissionData() : nullptr;
    // Orders come before rubbish: bottles in hand are thrown away only when no order was taken, so
    // they can still serve a shampoo order.
    if (MissionInfo* mission = board != nullptr ? TakeWork(staff, *board) : nullptr)
        GoTo(machine, staff, *mission);
    else if (staff.CarriesSomething())
        ChangeState<GoRubiishState>(machine);
}

MissionInfo* InitState::TakeWork(HireCharacterEntity& staff, MissionData& board) {
    // The list changes only when an order is taken, which ends the walk.
    for (MissionInfo* mission : board.UnReceiveMissionList()) {
        if (!Acceptable(staff, *mission)) continue;
        // A refusal by the board moves on to the next order instead of ending the search.
        if (!board.ReceiveMission(mission, &staff)) continue;
        staff.KeepMission(mission);
        return mission;
    }
    return nullptr;
}

// Untaken orders of a level the staff member may work; with bottles in hand only shampoo
// orders.
bool InitState::Acceptable(HireCharacterEntity& staff, MissionInfo& mission) {
    if (mission.Progress() != MissionProgress::Init || mission.ReceiveTarget() != nullptr)
        return false;
    // Equal numbers pass: with a staff type of value 2, an order of 2 would be accepted and one of
    // 3 refused.
    if (mission.GetMissionDataInfo<int>("") > static_cast<int>(staff.HireType())) return false;
    return !staff.CarriesSomething() || mission.Type() == MissionType::GetSharmpoo;
}

void InitState::GoTo(IFsm* machine, const HireCharacterEntity& staff, MissionInfo& mission) {
    switch (mission.Type()) {
        case MissionType::PlayWork:
            ChangeState<GoWorkState>(machine);
            return;
        case MissionType::GetSharmpoo:
            // One bottle in hand is enough to skip the shelf and go straight to the station.
            if (staff.CarriesSomething())
                ChangeState<GoPutOutSharmpooState>(machine);
            else
                ChangeState<GoGetSharmpooState>(machine);
            return;
        default:
            // The order stays taken but is not worked.
            LoomkitRuntime::Log::Error("mission:{0} is not find", static_cast<int>(mission.Type()));
    }
}

}  // namespace HireCharacter

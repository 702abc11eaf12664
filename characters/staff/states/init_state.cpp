#include "characters/staff/states/init_state.h"

#include "characters/staff/states/collect_money_state.h"
#include "characters/staff/states/go_work_state.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/current_world.h"
#include "scene/world_entity.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/world_info.h"

namespace HireCharacter {

using HireType = ConstClassValue::HireType;

void InitState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    HireCharacterEntity& staff = *machine->Owner();
    if (staff.HireType() == HireType::Cahier) {
        staff.KeepPlayModule(CashierDesk());
        ChangeState<CollectMoneyState>(machine);
        return;
    }
    if (staff.HireType() != HireType::Employe) {
        LoomkitRuntime::Log::Error("HireType:{0} not deal", static_cast<int>(staff.HireType()));
        return;
    }
    WorldInfo* world = CurrentWorld::Record();
    MissionData* board = world != nullptr ? world->MissionData() : nullptr;
    if (board == nullptr) return;
    if (MissionInfo* mission = TakeWork(staff, *board)) GoTo(machine, *mission);
}

ICanWorkModuleInterface* InitState::CashierDesk() {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    WorldEntity* world = entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr;
    return world != nullptr ? world->GetEntityChild<CashierDeskEntityChild>() : nullptr;
}

MissionInfo* InitState::TakeWork(HireCharacterEntity& staff, MissionData& board) {
    // The list changes only when an order is taken, which ends the walk.
    for (MissionInfo* mission : board.UnReceiveMissionList()) {
        if (!Acceptable(staff, *mission)) continue;
        if (!board.ReceiveMission(mission, &staff)) continue;
        staff.KeepMission(mission);
        return mission;
    }
    return nullptr;
}

// Untaken orders of a level the staff member may work; shampoo orders are left to the player
// for now (employees carry no bottles).
bool InitState::Acceptable(HireCharacterEntity& staff, MissionInfo& mission) {
    if (mission.Progress() != MissionProgress::Init || mission.ReceiveTarget() != nullptr)
        return false;
    if (mission.GetMissionDataInfo<int>("") > static_cast<int>(staff.HireType())) return false;
    return mission.Type() == MissionType::PlayWork && !staff.CarriesSomething();
}

void InitState::GoTo(IFsm* machine, MissionInfo& mission) {
    if (mission.Type() == MissionType::PlayWork) {
        ChangeState<GoWorkState>(machine);
        return;
    }
    LoomkitRuntime::Log::Error("mission:{0} is not find", static_cast<int>(mission.Type()));
}

}  // namespace HireCharacter

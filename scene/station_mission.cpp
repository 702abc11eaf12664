/*
 * Keeps a station's single task in step with the world's task board. The board is looked up again
 * on each use, so no pointer to it outlives a change of world. Without a board, Post leaves no
 * task kept, while ending or handing over changes nothing.
 */
#include "scene/station_mission.h"

#include "framework/runtime/components/log.h"
#include "scene/current_world.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/world_info.h"

MissionData* StationMission::Board() {
    WorldInfo* world = CurrentWorld::Record();
    return world != nullptr ? world->MissionData() : nullptr;
}

void StationMission::Post(MissionType type, ISendTaskInterface* sender) {
    if (m_Mission != nullptr) LoomkitRuntime::Log::Warning("has mission");
    MissionData* board = Board();
    m_Mission = board != nullptr ? board->SendMission(type, sender, 0) : nullptr;
}

void StationMission::Complete() {
    // A local copy is kept because the board can call back into Forget while ending the task,
    // which clears m_Mission.
    MissionInfo* mission = m_Mission;
    MissionData* board = Board();
    if (mission == nullptr || board == nullptr) return;
    board->CompleteMission(mission);
    // The comparison protects a new task posted during that callback from being cleared.
    if (m_Mission == mission) m_Mission = nullptr;
}

void StationMission::Fail() {
    MissionInfo* mission = m_Mission;
    MissionData* board = Board();
    if (mission == nullptr || board == nullptr) return;
    board->FailMission(mission);
    // As in Complete, only the task just ended is dropped.
    if (m_Mission == mission) m_Mission = nullptr;
}

void StationMission::ChangeReceiver(IReceiveTaskerInterface* receiver) {
    MissionData* board = Board();
    if (m_Mission == nullptr || board == nullptr) return;
    if (m_Mission->ReceiveTarget() != nullptr)
        m_Mission->ChangeReceiver(receiver);
    else
        board->ReceiveMission(m_Mission, receiver);
}

void StationMission::Forget(const MissionInfo* missionInfo) {
    if (missionInfo != nullptr && missionInfo == m_Mission) m_Mission = nullptr;
}

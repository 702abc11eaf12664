#pragma once

#include "world/mission_type.h"

class IReceiveTaskerInterface;
class ISendTaskInterface;
class MissionData;
class MissionInfo;

// The one open task a station (or a rubbish point) keeps on the world's task board: posted
// when the station needs a worker, ended by the station, forgotten when the board says so.
class StationMission {
public:
    MissionInfo* Mission() const { return m_Mission; }
    bool HasMission() const { return m_Mission != nullptr; }

    // Posts a task of the type with sort ID 0 and keeps it; a task still kept is only warned
    // about ("has mission").
    void Post(MissionType type, ISendTaskInterface* sender);
    // Ends the kept task on the board (the station is told first and forgets it).
    void Complete();
    void Fail();
    // A worker takes the work over: an already received task is handed over, a waiting one
    // is received by `receiver`. Nothing happens without a task.
    void ChangeReceiver(IReceiveTaskerInterface* receiver);
    // The board ended `missionInfo`: forgotten when it is the kept one.
    void Forget(const MissionInfo* missionInfo);
    // Drops the kept task without ending it (the station goes away with its world).
    void Reset() { m_Mission = nullptr; }

private:
    static MissionData* Board();

    MissionInfo* m_Mission = nullptr;
};

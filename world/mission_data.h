#pragma once

#include <string>
#include <vector>

#include "framework/core/data/data_node_variable.h"
#include "world/mission_type.h"

class ISendTaskInterface;
class IReceiveTaskerInterface;
class MissionInfo;

// The world's task board: stations post tasks, workers take them, the posting station ends
// them. The board owns every task on it and returns a task to the pool when it ends.
class MissionData final : public Loomkit::DataNodeVariable {
public:
    // The board on node "Mission_<key>" under parentNode.
    static MissionData* Create(Loomkit::DataNode* parentNode, const std::string& key);

    // Posted tasks nobody has taken, higher SortID first (equal ones in posting order).
    const std::vector<MissionInfo*>& UnReceiveMissionList() const { return unReceiveMissionList; }
    const std::vector<MissionInfo*>& ReceivemissionList() const { return receivemissionList; }

    MissionInfo* SendMission(MissionType missionType, ISendTaskInterface* sendTarget, int sortID);
    // The task owns useData from now on.
    MissionInfo* SendMission(MissionType missionType, ISendTaskInterface* sendTarget, int sortID,
                             Loomkit::IReference* useData);
    // False when the task is not waiting for a worker (someone took it first, or it ended).
    bool ReceiveMission(MissionInfo* missionInfo, IReceiveTaskerInterface* receiveTarget);
    // Tell the station, then the worker, then take the task off the board and back to the pool.
    void CompleteMission(MissionInfo* missionInfo);
    void FailMission(MissionInfo* missionInfo);

    std::string ToDataString() const override { return saveKey; }
    void Clear() override;

private:
    bool IsOnBoard(const MissionInfo* missionInfo) const;
    void TakeOff(MissionInfo* missionInfo);

    std::vector<MissionInfo*> unReceiveMissionList;
    std::vector<MissionInfo*> receivemissionList;
};

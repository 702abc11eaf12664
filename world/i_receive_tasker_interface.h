#pragma once

class MissionInfo;

// A worker (staff member or robot) that takes tasks from the task board. It is told after the
// posting station when its task ends, and must not hold on to the task after that call.
class IReceiveTaskerInterface {
public:
    virtual ~IReceiveTaskerInterface() = default;

    // The task this worker held has been handed to someone else.
    virtual void ChangeReceiver() = 0;
    virtual void CompleteMission(MissionInfo* missionInfo) = 0;
    virtual void FailMission(MissionInfo* missionInfo) = 0;
};

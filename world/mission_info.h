#pragma once

#include <string>

#include "framework/core/pool/i_reference.h"
#include "world/i_send_task_interface.h"
#include "world/mission_progress.h"
#include "world/mission_type.h"

class IReceiveTaskerInterface;

// One task of the task board. Pooled; the board returns it to the pool when it ends.
class MissionInfo final : public Loomkit::IReference {
public:
    static MissionInfo* Create(MissionType missionType, ISendTaskInterface* sendTarget, int sortID);

    ISendTaskInterface* SendTarget() const { return m_SendTarget; }
    IReceiveTaskerInterface* ReceiveTarget() const { return m_ReceiveTarget; }
    MissionType Type() const { return m_Type; }
    MissionProgress Progress() const { return m_Progress; }
    float CreateTime() const { return m_CreateTime; }
    Loomkit::IReference* UseData() const { return m_UseData; }
    int SortID() const { return m_SortID; }

    // Owns the payload from now on; the previous one goes back to the pool.
    void SetUseData(Loomkit::IReference* useData);
    void BeReceive(IReceiveTaskerInterface* receiveTarget);
    // Tells the current receiver it lost the task, then hands the task to `receiveTarget`.
    void ChangeReceiver(IReceiveTaskerInterface* receiveTarget);
    // Both tell the station first, then the receiver.
    void Complete();
    void Fail();

    template <class T>
    T GetMissionDataInfo(const std::string& useData) {
        return m_SendTarget->GetMissionDataInfo<T>(this, useData);
    }

    void Clear() override;

private:
    ISendTaskInterface* m_SendTarget = nullptr;
    IReceiveTaskerInterface* m_ReceiveTarget = nullptr;
    MissionType m_Type = MissionType::None;
    MissionProgress m_Progress = MissionProgress::Init;
    float m_CreateTime = 0;
    Loomkit::IReference* m_UseData = nullptr;
    int m_SortID = 0;
};

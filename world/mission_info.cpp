/*
 * Carries one task from posting to its end, linking the station that sent it with the worker that
 * received it. Progress goes from Init to Playing on receipt, then to Success or Fail, and Clear
 * resets the object for its next use from the pool.
 */
#include "world/mission_info.h"

#include "engine/time/time.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/enum_text.h"
#include "world/i_receive_tasker_interface.h"

MissionInfo* MissionInfo::Create(MissionType missionType, ISendTaskInterface* sendTarget,
                                 int sortID) {
    // The receiver and payload are not set below; they rely on the empty state that Clear leaves.
    auto* info = Loomkit::ReferencePool::Acquire<MissionInfo>();
    info->m_CreateTime = static_cast<float>(engine::Time::TimeSinceStart());
    info->m_Type = missionType;
    info->m_SendTarget = sendTarget;
    info->m_Progress = MissionProgress::Init;
    info->m_SortID = sortID;
    return info;
}

void MissionInfo::SetUseData(Loomkit::IReference* useData) {
    // Without this check, setting the same payload again would release it and then keep the
    // pointer.
    if (useData == m_UseData) return;
    if (m_UseData != nullptr) Loomkit::ReferencePool::Release(m_UseData);
    m_UseData = useData;
}

void MissionInfo::BeReceive(IReceiveTaskerInterface* receiveTarget) {
    if (m_ReceiveTarget != nullptr) {
        Loomkit::LoomkitLog::Error("mission already has received");
        return;
    }
    if (m_Progress != MissionProgress::Init) {
        Loomkit::LoomkitLog::Error("Progress:{0} is err", Loomkit::EnumText::Name(m_Progress));
        return;
    }
    m_ReceiveTarget = receiveTarget;
    m_Progress = MissionProgress::Playing;
}

// Progress stays as it is; only the receiver changes, and the old one is told while it is still
// stored.
void MissionInfo::ChangeReceiver(IReceiveTaskerInterface* receiveTarget) {
    if (m_ReceiveTarget != nullptr) m_ReceiveTarget->ChangeReceiver();
    m_ReceiveTarget = receiveTarget;
}

void MissionInfo::Complete() {
    // Set before the calls so that both sides see the final state.
    m_Progress = MissionProgress::Success;
    if (m_SendTarget != nullptr) m_SendTarget->CompleteMission(this);
    if (m_ReceiveTarget != nullptr) m_ReceiveTarget->CompleteMission(this);
}

void MissionInfo::Fail() {
    m_Progress = MissionProgress::Fail;
    if (m_SendTarget != nullptr) m_SendTarget->FailMission(this);
    if (m_ReceiveTarget != nullptr) m_ReceiveTarget->FailMission(this);
}

void MissionInfo::Clear() {
    m_SendTarget = nullptr;
    m_ReceiveTarget = nullptr;
    m_Type = MissionType::None;
    m_Progress = MissionProgress::Init;
    m_CreateTime = 0;
    // Releases the payload to its pool, not just the pointer.
    SetUseData(nullptr);
    m_SortID = 0;
}

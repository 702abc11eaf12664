#include "world/mission_data.h"

#include <algorithm>

#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "world/const_class_value.h"
#include "world/mission_info.h"

MissionData* MissionData::Create(Loomkit::DataNode* parentNode, const std::string& key) {
    return Loomkit::DataNodeVariable::Create<MissionData>(
        Loomkit::Utility::Text::Format(ConstClassValue::MissionStr, key), parentNode);
}

MissionInfo* MissionData::SendMission(MissionType missionType, ISendTaskInterface* sendTarget,
                                      int sortID) {
    MissionInfo* info = MissionInfo::Create(missionType, sendTarget, sortID);
    // The list is kept sorted, so the new task goes after every task of its SortID or higher:
    // the order a stable sort gives, without its buffer.
    const auto place =
        std::upper_bound(unReceiveMissionList.begin(), unReceiveMissionList.end(), sortID,
                         [](int id, const MissionInfo* task) { return id > task->SortID(); });
    unReceiveMissionList.insert(place, info);
    return info;
}

MissionInfo* MissionData::SendMission(MissionType missionType, ISendTaskInterface* sendTarget,
                                      int sortID, Loomkit::IReference* useData) {
    MissionInfo* info = SendMission(missionType, sendTarget, sortID);
    info->SetUseData(useData);
    return info;
}

bool MissionData::ReceiveMission(MissionInfo* missionInfo, IReceiveTaskerInterface* receiveTarget) {
    const auto waiting =
        std::find(unReceiveMissionList.begin(), unReceiveMissionList.end(), missionInfo);
    if (waiting == unReceiveMissionList.end()) return false;
    unReceiveMissionList.erase(waiting);
    receivemissionList.push_back(missionInfo);
    missionInfo->BeReceive(receiveTarget);
    return true;
}

void MissionData::CompleteMission(MissionInfo* missionInfo) {
    // A task that already ended is back in the pool, maybe reused: it must not be told or
    // released a second time.
    if (!IsOnBoard(missionInfo)) {
        Loomkit::LoomkitLog::Error("CompleteMission: the mission is not on the board");
        return;
    }
    missionInfo->Complete();
    TakeOff(missionInfo);
}

void MissionData::FailMission(MissionInfo* missionInfo) {
    if (!IsOnBoard(missionInfo)) {
        Loomkit::LoomkitLog::Error("FailMission: the mission is not on the board");
        return;
    }
    missionInfo->Fail();
    TakeOff(missionInfo);
}

bool MissionData::IsOnBoard(const MissionInfo* missionInfo) const {
    return missionInfo != nullptr &&
           (std::find(receivemissionList.begin(), receivemissionList.end(), missionInfo) !=
                receivemissionList.end() ||
            std::find(unReceiveMissionList.begin(), unReceiveMissionList.end(), missionInfo) !=
                unReceiveMissionList.end());
}

void MissionData::TakeOff(MissionInfo* missionInfo) {
    if (std::erase(receivemissionList, missionInfo) == 0)
        std::erase(unReceiveMissionList, missionInfo);
    Loomkit::ReferencePool::Release(missionInfo);
}

void MissionData::Clear() {
    // Every task still on the board is live and owned here, whatever its kind.
    for (MissionInfo* info : receivemissionList) Loomkit::ReferencePool::Release(info);
    for (MissionInfo* info : unReceiveMissionList) Loomkit::ReferencePool::Release(info);
    receivemissionList.clear();
    unReceiveMissionList.clear();
    Loomkit::DataNodeVariable::Clear();
}

/*
 * Builds one world's tree of records, then answers lookups and totals over it. Create stores the
 * world ID and runs Init, which makes the level, mission and gold records first, then the stations
 * that receive pointers to them, then the robot values and guide events. The pointers kept here do
 * not own their objects, so Clear only forgets them.
 */
#include "world/world_info.h"

#include "economy/config/game_event_config_info.h"
#include "economy/good_info.h"
#include "economy/good_type.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/data/data_node.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "world/area_info.h"
#include "world/cashier_desk_info.h"
#include "world/const_class_value.h"
#include "world/cut_hair_info.h"
#include "world/door_info.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/level_info.h"
#include "world/mask_info.h"
#include "world/mission_data.h"
#include "world/saved_child.h"
#include "world/vip_room_info.h"
#include "world/wash_hair_info.h"

namespace {

constexpr float QuarrelTime = 5;
constexpr double InitialCapital = 400;
constexpr float HireSpeed = 10;
constexpr float HireTakeSpeed = 7.5f;

}  // namespace

WorldInfo* WorldInfo::Create(int worldID, Loomkit::DataNode* parentNode, int washHairCount,
                             int cutHairCount, int areaCount, int maskCount) {
    auto* info = Loomkit::DataNodeVariable::Create<WorldInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::WorldStr, worldID), parentNode);
    // Must come before Init: the gold record's name and the guide events are built from m_WorldID,
    // which would otherwise still be 0.
    info->m_WorldID = worldID;
    info->Init(washHairCount, cutHairCount, areaCount, maskCount);
    return info;
}

void WorldInfo::Init(int washHairCount, int cutHairCount, int areaCount, int maskCount) {
    Loomkit::DataNode* self = SelfDataNode();
    // Has to exist before InitStations, which hands it to each area.
    m_LevelInfo = ::LevelInfo::Create(self);
    m_MissionData = ::MissionData::Create(self, "0");
    // Attached ahead of the gold record because its value decides whether the gold count is kept
    // or set to 0 below.
    m_IsGetInitialCapital = SavedChild::Attach<LoomkitRuntime::BindableBoolSave>(
        self, ConstClassValue::InitialCapitalStr, false);
    m_GoldData =
        ::GoodInfo::Create(Loomkit::Utility::Text::Format(ConstClassValue::GoldStr, m_WorldID),
                           GoodType::Gold, 0, self);
    // Money earned before the starting money was picked up does not survive a restart.
    if (!m_IsGetInitialCapital->Value()) m_GoldData->SetCount(0);
    // Each station takes m_GoldData as it is at this moment, so an earlier call would hand out a
    // null pointer.
    InitStations(washHairCount, cutHairCount, areaCount, maskCount);
    InitRobot();
    InitGameEvent();
}

void WorldInfo::InitStations(int washHairCount, int cutHairCount, int areaCount, int maskCount) {
    Loomkit::DataNode* self = SelfDataNode();
    m_RoomInfo = DoorInfo::Create(m_GoldData, self);
    m_CashierDeskInfo = ::CashierDeskInfo::Create(m_GoldData, self);
    m_HRRoomInfo = ::HRRoomInfo::Create(m_GoldData, self);
    // Station IDs start at 1 while list indexes start at 0: a count of 3 gives IDs 1, 2 and 3 at
    // indexes 0, 1 and 2. A count of 0 leaves the list empty. The other station loops number the
    // same way.
    for (int id = 1; id <= washHairCount; ++id)
        m_WashHairInfoList.push_back(WashHairInfo::Create(id, m_GoldData, self));
    for (int id = 1; id <= cutHairCount; ++id)
        m_CutHairInfoList.push_back(CutHairInfo::Create(id, m_GoldData, self));
    m_VipRoomInfo = ::VipRoomInfo::Create(m_GoldData, self);
    for (int id = 1; id <= areaCount; ++id) {
        m_AreaInfoList.push_back(AreaInfo::Create(id, m_GoldData, self, m_LevelInfo));
    }
    for (int id = 1; id <= maskCount; ++id)
        m_MaskInfoList.push_back(MaskInfo::Create(id, m_GoldData, self));
}

void WorldInfo::InitRobot() {
    m_RobotLeftTime = SavedChild::Attach<LoomkitRuntime::BindableFloatSave>(
        SelfDataNode(), ConstClassValue::Robot, 0.0f);
    // This flag hangs below the Robot child rather than directly below the world, so keep it after
    // the attach above, which uses that same name.
    m_isFirstUseRobot = SavedChild::Attach<LoomkitRuntime::BindableBoolSave>(
        SelfDataNode()->GetChild(ConstClassValue::Robot), ConstClassValue::RobotIsUse, false);
}

void WorldInfo::InitGameEvent() {
    const auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                            ->GetDataTable<GameEventConfigInfo>();
    // Without the table the event list stays empty and both event lookups return nullptr, while
    // the rest of the world is already built.
    if (table == nullptr) {
        Loomkit::LoomkitLog::Warning("GameEventConfig is not loaded: world {0} has no guide events",
                                     m_WorldID);
        return;
    }
    // IDs are tried from 1 up to the row count, so a gap also hides the end of the table. With
    // rows 1, 2 and 4 the count is 3: ID 3 is skipped with a warning and row 4 is never read.
    for (int id = 1; id <= table->Count(); ++id) {
        const GameEventConfigInfo* row = table->GetDataRow(id);
        if (row == nullptr) {
            Loomkit::LoomkitLog::Warning(
                "GameEventConfig has no row {0}: guide events must be numbered from 1 without gaps",
                id);
            continue;
        }
        m_AllGameEventList.push_back(GameEventInfo::Create(*row, SelfDataNode(), m_WorldID));
    }
}

// Compares stored IDs instead of indexing, because a skipped row shifts the later entries: if row
// 2 is missing, event 3 sits at index 1.
GameEventInfo* WorldInfo::GetGameEvent(int gameEventID) const {
    for (GameEventInfo* event : m_AllGameEventList) {
        if (event->GameEventID() == gameEventID) return event;
    }
    return nullptr;
}

GameEventInfo* WorldInfo::FindGameEvent(std::string_view gameEventName) const {
    // The list is in row order, so the first match is the lowest ID.
    for (GameEventInfo* event : m_AllGameEventList) {
        if (event->GameEventName() == gameEventName) return event;
    }
    return nullptr;
}

float WorldInfo::GetQuarrelTime() const { return QuarrelTime; }

double WorldInfo::GetProduceSpeedSec() const {
    double sum = 0;
    for (CutHairInfo* station : m_CutHairInfoList) sum += station->GetProduceSpeedSec();
    for (MaskInfo* station : m_MaskInfoList) sum += station->GetProduceSpeedSec();
    // The pointer is null before Init and after Clear; the lists are empty then too, so the sum is
    // 0.
    if (m_VipRoomInfo != nullptr) sum += m_VipRoomInfo->GetProduceSpeedSec();
    for (WashHairInfo* station : m_WashHairInfoList) sum += station->GetProduceSpeedSec();
    return sum;
}

double WorldInfo::GetInitialCapital() const { return InitialCapital; }

float WorldInfo::GetHireSpeed(bool isTake) const { return isTake ? HireTakeSpeed : HireSpeed; }

std::string WorldInfo::ToDataString() const {
    return Loomkit::Utility::Text::Format("WorldInfo_{0}", m_WorldID);
}

void WorldInfo::Clear() {
    // Every record and saved value of the world belongs to a data node below the world's.
    m_WorldID = 0;
    m_GoldData = nullptr;
    m_MissionData = nullptr;
    m_LevelInfo = nullptr;
    m_RoomInfo = nullptr;
    m_CashierDeskInfo = nullptr;
    m_HRRoomInfo = nullptr;
    m_VipRoomInfo = nullptr;
    m_IsGetInitialCapital = nullptr;
    // Init appends to these lists, so leftovers would put old pointers ahead of the new ones if
    // the record were initialised again.
    m_WashHairInfoList.clear();
    m_CutHairInfoList.clear();
    m_AreaInfoList.clear();
    m_MaskInfoList.clear();
    // From here on RobotLeftTime() must not be called until Init has run again, since it
    // dereferences this pointer unchecked. The same holds for isFirstUseRobot() and
    // IsGetInitialCapital().
    m_RobotLeftTime = nullptr;
    m_isFirstUseRobot = nullptr;
    m_AllGameEventList.clear();
    Loomkit::DataNodeVariable::Clear();
}

/*
 * Tracks two world numbers, the saved highest one and the one being played, and keeps a WorldInfo
 * record for the latter. Load has to run before worlds are changed, because it creates the saved
 * number that UnlockNextWorld reads. A move to another world removes the old node, changes the
 * current number and then builds the new record.
 */
#include "world/data_world.h"

#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "world/const_class_value.h"
#include "world/world_info.h"

namespace {

constexpr float WalkSpeed = 10;
constexpr float TakeWalkSpeed = 7.5f;
constexpr float CustomerWalkSpeed = 10;

}  // namespace

DataWorld::~DataWorld() {
    // Still null when Load never ran.
    if (m_MaxWorldID != nullptr) Loomkit::ReferencePool::Release(m_MaxWorldID);
}

void DataWorld::SetFinishedWorldReporter(FinishedWorldReporter reporter) {
    s_FinishedWorldReporter = std::move(reporter);
}

void DataWorld::Init() { Loomkit::LoomkitLog::Info("Init DataWorld"); }

void DataWorld::Load() {
    Loomkit::LoomkitLog::Info("Load DataWorld");
    IsLoaded(true);
    // A repeated Load gives the earlier object back to the pool before the pointer is overwritten.
    if (m_MaxWorldID != nullptr) Loomkit::ReferencePool::Release(m_MaxWorldID);
    m_MaxWorldID = LoomkitRuntime::BindableIntSave::Create(MaxWorldIDKey, 1);
    m_CurrentWorldID.SetValue(m_MaxWorldID->Value());
    InitWorldInfo();
}

void DataWorld::InitWorldInfo() {
    m_WorldInfo = ::WorldInfo::Create(m_CurrentWorldID.Value(), nullptr, WashHairCount,
                                      CutHairCount, AreaCount, MaskCount);
}

float DataWorld::GetClientMoveSpeed(bool isTake) const {
    auto* dataManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    auto* buff = static_cast<GameBuff::DataBuff*>(
        dataManager->FindData(Loomkit::Type::Of<GameBuff::DataBuff>()));
    // An active speed buff replaces the carrying penalty: a ratio of 0.5 gives (0.5 + 1) * 10 = 15
    // whether or not isTake is set.
    if (buff != nullptr && buff->CheckActive(GameBuff::BuffType::Speed)) {
        return (buff->GetBuffRatio(GameBuff::BuffType::Speed) + 1) * WalkSpeed;
    }
    return isTake ? TakeWalkSpeed : WalkSpeed;
}

float DataWorld::GetCustomMoveSpeed() const { return CustomerWalkSpeed; }

void DataWorld::UnlockNextWorld() {
    // In world 3 with highest world 3, the highest becomes 4 and 3 is reported. In world 2 nothing
    // is saved or reported, and the player just moves on to 3.
    if (m_CurrentWorldID.Value() >= m_MaxWorldID->Value()) {
        const int finishedWorldID = m_MaxWorldID->Value();
        m_MaxWorldID->Value(finishedWorldID + 1);
        ReportFinishedWorld(finishedWorldID);
    }
    // The node name is built from the current number, so removal has to come before the increment.
    RemoveCurrentWorldNode();
    m_CurrentWorldID.Value(m_CurrentWorldID.Value() + 1);
    InitWorldInfo();
}

void DataWorld::ShowLastWorld() {
    // World 1 is the lower limit. The saved highest world is not lowered here, so going forward
    // again reports no world twice.
    if (m_CurrentWorldID.Value() > 1) {
        RemoveCurrentWorldNode();
        m_CurrentWorldID.Value(m_CurrentWorldID.Value() - 1);
    }
    InitWorldInfo();
}

void DataWorld::RemoveCurrentWorldNode() {
    // The world's records are released with its node; its saved values stay stored.
    m_WorldInfo = nullptr;
    Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>()->RemoveNode(
        Loomkit::Utility::Text::Format(ConstClassValue::WorldStr, m_CurrentWorldID.Value()));
}

void DataWorld::ReportFinishedWorld(int finishedWorldID) {
    // Calling an empty std::function would throw, so without a reporter nothing happens.
    if (s_FinishedWorldReporter) s_FinishedWorldReporter(finishedWorldID);
}

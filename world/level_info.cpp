/*
 * Keeps a level and its experience as saved values on child nodes, next to a cached pointer to
 * that level's configuration row. Init must run before anything else, because it attaches the
 * saved values that the row lookup and the accessors dereference; Create does this. AddBuildExp
 * then reads the cached row, updates both values and refreshes the row when the level changes.
 */
#include "world/level_info.h"

#include "economy/config/level_config_info.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "world/add_build_exp_event_arg.h"
#include "world/const_class_value.h"
#include "world/saved_child.h"

LevelInfo* LevelInfo::Create(Loomkit::DataNode* parent) {
    auto* info = Loomkit::DataNodeVariable::Create<LevelInfo>(ConstClassValue::LevelInfo, parent);
    info->Init();
    return info;
}

void LevelInfo::Init() {
    m_Tables = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    m_Events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    m_Level = SavedChild::Attach<LoomkitRuntime::BindableIntSave>(SelfDataNode(),
                                                                  ConstClassValue::LevelStr, 1);
    m_Exp = SavedChild::Attach<LoomkitRuntime::BindableIntSave>(SelfDataNode(),
                                                                ConstClassValue::ExpStr, 0);
    InitOtherInfo();
}

void LevelInfo::InitOtherInfo() {
    Loomkit::IDataTableManager* tables = m_Tables.Get();
    m_LevelConfigInfo =
        tables != nullptr ? tables->GetDataTableRow<::LevelConfigInfo>(m_Level->Value()) : nullptr;
}

int LevelInfo::UpgradeExp() const {
    return m_LevelConfigInfo != nullptr ? m_LevelConfigInfo->upgradeExp : 0;
}

void LevelInfo::AddBuildExp() {
    // A level without a row grants nothing and never levels up.
    if (m_LevelConfigInfo != nullptr) {
        m_Exp->Value(m_Exp->Value() + m_LevelConfigInfo->buildExp);
        const int upgradeExp = m_LevelConfigInfo->upgradeExp;
        // The check for above 0 matters: a requirement of 0 would otherwise pass on every build.
        // Surplus experience carries over: with 8 held, 5 granted and 10 needed, 13 leaves 3 and
        // one level is gained.
        if (upgradeExp > 0 && m_Exp->Value() >= upgradeExp) {
            m_Exp->Value(m_Exp->Value() - upgradeExp);
            m_Level->Value(m_Level->Value() + 1);
            // Must follow the level change, since the row is looked up by the new level.
            InitOtherInfo();
        }
    }
    // Fires even when no row exists, and last, so listeners read the updated values.
    if (Loomkit::IEventManager* events = m_Events.Get())
        events->Fire(this, AddBuildExpEventArg::Create());
}

void LevelInfo::Clear() {
    // The saved values belong to their own data nodes.
    m_Level = nullptr;
    m_Exp = nullptr;
    m_LevelConfigInfo = nullptr;
    m_Tables.Reset();
    m_Events.Reset();
    Loomkit::DataNodeVariable::Clear();
}

/*
 * Picks a random reward row from the spin table and keeps a saved first-spin flag. The two are
 * independent: GetReward does not touch the flag, so the caller clears it. The table is looked up
 * on each call and may be absent, in which case both lookups return null.
 */
#include "economy/data_spin.h"

#include "economy/config/spin_config_info.h"
#include "economy/saved_node.h"
#include "engine/core/random.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/table/i_data_table_manager.h"

namespace {

const Loomkit::DataTable<SpinConfigInfo>* SpinTable() {
    return Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
        ->GetDataTable<SpinConfigInfo>();
}

}  // namespace

void DataSpin::Init() { Loomkit::LoomkitLog::Info("Init DataSpin"); }

void DataSpin::Load() {
    Loomkit::LoomkitLog::Info("Load DataSpin");
    // Defaults to true, so a new save reports a first spin until false is stored.
    m_IsFirstSpin =
        SavedNode::GetOrCreate<LoomkitRuntime::BindableBoolSave>(spinFirstStr, spinFirstStr, true);
    IsLoaded(true);
}

void DataSpin::IsFirstSpin(bool value) {
    if (m_IsFirstSpin->Value() != value) m_IsFirstSpin->Value(value);
}

const SpinConfigInfo* DataSpin::GetSpinConfigInfo(int id) const {
    const auto* table = SpinTable();
    return table ? table->GetDataRow(id) : nullptr;
}

const SpinConfigInfo* DataSpin::GetReward() const {
    const auto* table = SpinTable();
    if (!table || table->Count() == 0) {
        Loomkit::LoomkitLog::Error("the spin table has no rows");
        return nullptr;
    }
    const auto rows = table->GetAllDataRows();
    // The upper bound has to be exclusive: with 8 rows the valid indices are 0 to 7. The count
    // check above keeps this range from being empty.
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

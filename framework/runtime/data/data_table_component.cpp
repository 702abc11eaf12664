/*
 * Connects the scene to the table module: Awake fetches the manager, and the load calls pass it to
 * DataTableLoader, which does the loading. DataTableManager() is the common way to the module and
 * throws when there is none.
 */
#include "framework/runtime/data/data_table_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/data_table_loader.h"

namespace LoomkitRuntime {

void DataTableComponent::Awake() {
    LoomkitComponent::Awake();
    m_DataTableManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    if (!m_DataTableManager) { Log::Fatal("Data table manager is invalid."); }
}

void DataTableComponent::LoadAllDataTables(const std::string& folder) {
    DataTableLoader::LoadAllDataTables(DataTableManager(), folder);
}

// Leaves the choice of folder to the loader's own overload.
void DataTableComponent::LoadAllDataTables() {
    DataTableLoader::LoadAllDataTables(DataTableManager());
}

void DataTableComponent::LoadDataTable(const DataTableAsset* tableAsset) {
    DataTableLoader::LoadDataTable(DataTableManager(), tableAsset);
}

// Asks the module reference anew on each call, so a shut-down module gives an exception and not a
// stale pointer.
Loomkit::IDataTableManager& DataTableComponent::DataTableManager() const {
    Loomkit::IDataTableManager* manager = m_DataTableManager.Get();
    if (manager == nullptr) {
        throw Loomkit::LoomkitException("Data table manager is invalid.");
    }
    return *manager;
}

}  // namespace LoomkitRuntime

/*
 * Creates, finds and destroys tables keyed by row type and name. Creation goes through the factory
 * registered for the row type, so that type has to be registered first. Searches by full name walk
 * the tables, because the full name is put together from both key parts and is not a key itself.
 */
#include "framework/core/table/data_table_manager.h"

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

bool DataTableManager::HasDataTable(const Type& rowType, const std::string& name) const {
    return GetDataTable(rowType, name) != nullptr;
}

bool DataTableManager::HasDataTable(const std::string& fullName) const {
    for (const auto& [key, table] : m_DataTables) {
        if (table->FullName() == fullName) return true;
    }
    return false;
}

DataTableBase* DataTableManager::GetDataTable(const Type& rowType, const std::string& name) const {
    const auto found = m_DataTables.find(Key(&rowType, name));
    return found == m_DataTables.end() ? nullptr : found->second.get();
}

DataTableBase* DataTableManager::CreateDataTable(const Type* rowType, const std::string& name) {
    if (rowType == nullptr) { throw LoomkitException("Data row type is invalid."); }
    const auto factory = m_RowTypes.find(rowType);
    if (factory == m_RowTypes.end()) {
        throw LoomkitException("Data row type '" + rowType->FullName() + "' is invalid.");
    }
    // Checked before the factory runs, so a duplicate request builds no table.
    if (DataTableBase* existing = GetDataTable(*rowType, name)) {
        throw LoomkitException("Already exist data table '" + existing->FullName() + "'.");
    }
    auto table = factory->second(name);
    // Taken now because the move below leaves the local pointer empty.
    DataTableBase* created = table.get();
    m_DataTables.emplace(Key(rowType, name), std::move(table));
    return created;
}

bool DataTableManager::DestroyDataTable(const Type& rowType, const std::string& name) {
    return m_DataTables.erase(Key(&rowType, name)) > 0;
}

bool DataTableManager::DestroyDataTable(const std::string& fullName) {
    return std::erase_if(m_DataTables, [&fullName](const auto& entry) {
               return entry.second->FullName() == fullName;
           }) > 0;
}

// The order follows the map key, by type address and then name, not by creation.
std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
    std::vector<DataTableBase*> tables;
    for (const auto& [key, table] : m_DataTables) tables.push_back(table.get());
    return tables;
}

void DataTableManager::RegisterRowType(const Type& rowType, TableFactory factory) {
    // Registering a type again just replaces its factory, so CreateDataTable<TRow> can do it on
    // each call.
    m_RowTypes[&rowType] = factory;
}

void DataTableManager::Update(float, float) {}

// Row types stay registered, so tables can be created again afterwards.
void DataTableManager::Shutdown() { m_DataTables.clear(); }

}  // namespace Loomkit

/*
 * Declares the module that owns the configuration tables of the registered row types. A table is
 * kept under its type and name, and the pointers returned here stay owned by the module: they are
 * valid until the table is destroyed or the module shuts down.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/table/i_data_table_manager.h"

namespace Loomkit {

// The using-declarations keep the interface's template overloads reachable, since the overrides
// below would otherwise hide them by name.
class DataTableManager final : public LoomkitModule, public IDataTableManager {
public:
    using IDataTableManager::CreateDataTable;
    using IDataTableManager::DestroyDataTable;
    using IDataTableManager::GetDataTable;
    using IDataTableManager::HasDataTable;
    using IDataTableManager::RegisterRowType;

    int Count() const override { return static_cast<int>(m_DataTables.size()); }
    bool HasDataTable(const Type& rowType, const std::string& name = {}) const override;
    bool HasDataTable(const std::string& fullName) const override;
    DataTableBase* GetDataTable(const Type& rowType, const std::string& name = {}) const override;
    DataTableBase* CreateDataTable(const Type* rowType, const std::string& name = {}) override;
    bool DestroyDataTable(const Type& rowType, const std::string& name = {}) override;
    bool DestroyDataTable(const std::string& fullName) override;
    std::vector<DataTableBase*> GetAllDataTables() const override;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

protected:
    void RegisterRowType(const Type& rowType, TableFactory factory) override;

private:
    using Key = std::pair<const Type*, std::string>;

    // Types are told apart by address, so a row class must be represented by one Type object.
    std::map<Key, std::unique_ptr<DataTableBase>> m_DataTables;
    std::map<const Type*, TableFactory> m_RowTypes;
};

}  // namespace Loomkit

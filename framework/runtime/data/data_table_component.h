/*
 * Offers scene code the configuration tables: loading them from files, looking up tables and rows,
 * and creating or destroying tables. Loading goes through the methods defined in the source file,
 * while the inline calls forward straight to the data table manager. Tables can be addressed by
 * row class, by a runtime row type or by full name, depending on what the caller knows.
 */
#pragma once

#include <string>

#include "framework/core/base/module_ref.h"
#include "framework/core/table/data_table.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/data/data_table_asset.h"

namespace LoomkitRuntime {

// The scene side of the configuration tables.
class DataTableComponent : public LoomkitComponent {
public:
    // Has to run before the other calls, since it obtains the manager they use.
    void Awake() override;

    // Throws when no manager is there, and so do the calls below: after shutdown HasDataTable
    // throws and does not return false.
    Loomkit::IDataTableManager& DataTableManager() const;

    // Every table file of the folder, in file-name order (see DataTableLoader).
    void LoadAllDataTables(const std::string& folder);
    // The tables of the engine's resource folder "Config".
    void LoadAllDataTables();
    // The pointer is passed to the loader as it is.
    void LoadDataTable(const DataTableAsset* tableAsset);

    int Count() const { return DataTableManager().Count(); }
    template <class TRow>
    Loomkit::DataTable<TRow>* GetDataTable() const {
        return DataTableManager().GetDataTable<TRow>();
    }
    // The row is returned as const, so callers read it but do not change it through this pointer.
    template <class TRow>
    const TRow* GetDataTableRow(int id) const {
        return DataTableManager().GetDataTableRow<TRow>(id);
    }
    template <class TRow>
    bool HasDataTable() const {
        return DataTableManager().HasDataTable<TRow>();
    }
    bool HasDataTable(const std::string& fullName) const {
        return DataTableManager().HasDataTable(fullName);
    }
    // For callers that hold the row type only at run time, as a ConfigurationTables binding does.
    bool HasDataTable(const Loomkit::Type& rowType) const {
        return DataTableManager().HasDataTable(rowType);
    }
    // Without a name an empty one is passed on, which is also how ConfigurationTables creates its
    // tables.
    template <class TRow>
    Loomkit::DataTable<TRow>* CreateDataTable(const std::string& name = {}) {
        return DataTableManager().CreateDataTable<TRow>(name);
    }
    // Returns the untyped base, because the row class is not known at compile time.
    Loomkit::DataTableBase* CreateDataTable(const Loomkit::Type* rowType,
                                            const std::string& name = {}) {
        return DataTableManager().CreateDataTable(rowType, name);
    }
    template <class TRow>
    bool DestroyDataTable() {
        return DataTableManager().DestroyDataTable<TRow>();
    }
    bool DestroyDataTable(const Loomkit::Type& rowType) {
        return DataTableManager().DestroyDataTable(rowType);
    }
    bool DestroyDataTable(const std::string& fullName) {
        return DataTableManager().DestroyDataTable(fullName);
    }

private:
    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IDataTableManager> m_DataTableManager;
};

}  // namespace LoomkitRuntime

#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/base/type.h"
#include "framework/core/table/data_table.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/data/data_row_reader.h"
#include "framework/runtime/data/data_table_asset.h"

namespace LoomkitRuntime {

// The configuration tables by the name table files give them ("LevelConfig"), each bound
// to its row class. The framework's own tables are known from the start; the game adds its
// tables before loading.
class ConfigurationTables {
public:
    struct Binding {
        const Loomkit::Type* rowType = nullptr;
        // Creates the row class's table in the manager and adds the asset's rows.
        void (*load)(Loomkit::IDataTableManager& manager, const DataTableAsset& asset) = nullptr;
    };

    template <class TRow>
    static void Register(const std::string& tableName) {
        Bindings()[tableName] = Binding{&Loomkit::Type::Of<TRow>(), &Load<TRow>};
    }

    // nullptr for a name no table has.
    static const Binding* Find(const std::string& tableName);

private:
    static std::map<std::string, Binding>& Bindings();
    static void RegisterFrameworkTables(std::map<std::string, Binding>& bindings);
    [[noreturn]] static void RowFailed(const Loomkit::DataTableBase& table,
                                       const std::exception& e);
    // A row the table refuses (a repeated ID): the table's reason with the file and row.
    [[noreturn]] static void RowRefused(const std::string& file, std::size_t index,
                                        const std::exception& e);

    template <class TRow>
    static void Load(Loomkit::IDataTableManager& manager, const DataTableAsset& asset) {
        Loomkit::DataTable<TRow>* table = manager.CreateDataTable<TRow>();
        const auto& rows = asset.Rows().Items();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto row = std::make_unique<TRow>();
            try {
                DataRowReader reader(rows[i], asset.File(), static_cast<int>(i));
                row->Read(reader);
            } catch (const std::exception& e) { RowFailed(*table, e); }
            try {
                table->AddDataRow(std::move(row));
            } catch (const Loomkit::LoomkitException& e) { RowRefused(asset.File(), i, e); }
        }
    }
};

}  // namespace LoomkitRuntime

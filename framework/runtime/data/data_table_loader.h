#pragma once

#include <string>
#include <vector>

#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/data/data_table_asset.h"

namespace LoomkitRuntime {

// Builds configuration tables from table files.
class DataTableLoader {
public:
    // Reads every .json file of `folder` in file-name order, logs "load tableCount:<n>" and
    // loads each in that order. The first failure throws and stops the load.
    static void LoadAllDataTables(Loomkit::IDataTableManager& manager, const std::string& folder);
    // The same over the engine's resource folder "Config" (its .json files).
    static void LoadAllDataTables(Loomkit::IDataTableManager& manager);

    // Builds the table of one asset. No asset: logs a warning and does nothing. A table name
    // without row class throws "Data row type is invalid." (after an error naming the file),
    // a second table of a row class "Already exist data table '<table>'.", a duplicate row
    // id "Already exist '<id>' in data table '<table>'." and a row that does not fit "Can not
    // parse data row bytes for data table '<table>' with exception '<file, row, field>'.".
    static void LoadDataTable(Loomkit::IDataTableManager& manager,
                              const DataTableAsset* tableAsset);

private:
    static void LoadAssets(Loomkit::IDataTableManager& manager,
                           const std::vector<DataTableAsset>& assets);
};

}  // namespace LoomkitRuntime

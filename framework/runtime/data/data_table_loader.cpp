/*
 * Collects table files from a disk folder or from the engine's resources, turns them into assets
 * and builds their tables in the given manager. Both entry points gather the whole asset list
 * before LoadAssets starts, so a file that fails to parse stops the load before the manager is
 * touched. The table name stored in the asset, not the file name, selects the binding that does
 * the building.
 */
#include "framework/runtime/data/data_table_loader.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/resources.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/configuration_tables.h"

namespace LoomkitRuntime {

void DataTableLoader::LoadAllDataTables(Loomkit::IDataTableManager& manager,
                                        const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // A folder that can't be opened yields an end iterator, so the loop body is skipped and the
    // error is still here to be turned into an exception.
    if (error) {
        throw Loomkit::LoomkitException("Can not read data table folder '" + folder +
                                        "': " + error.message());
    }
    // Directory iteration has no defined order. Sorting makes runs repeatable; the comparison is
    // by character code, so "Z.json" loads before "a.json".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    std::vector<DataTableAsset> assets;
    assets.reserve(files.size());
    for (const auto& file : files) assets.push_back(DataTableAsset::ReadFile(file.string()));
    LoadAssets(manager, assets);
}

void DataTableLoader::LoadAllDataTables(Loomkit::IDataTableManager& manager) {
    std::vector<DataTableAsset> assets;
    for (const engine::TextAsset* text : engine::Resources::LoadAll("Config")) {
        if (!text->path.ends_with(".json")) continue;
        assets.push_back(DataTableAsset::Parse(text->name, text->path, text->text));
    }
    LoadAssets(manager, assets);
}

void DataTableLoader::LoadAssets(Loomkit::IDataTableManager& manager,
                                 const std::vector<DataTableAsset>& assets) {
    Log::Info("load tableCount:{0}", static_cast<int>(assets.size()));
    // Tables built before a failing asset stay in the manager, as nothing here rolls them back.
    for (const DataTableAsset& asset : assets) LoadDataTable(manager, &asset);
}

void DataTableLoader::LoadDataTable(Loomkit::IDataTableManager& manager,
                                    const DataTableAsset* tableAsset) {
    if (tableAsset == nullptr) {
        Log::Warning("Data table name is invalid.");
        return;
    }
    const ConfigurationTables::Binding* binding =
        ConfigurationTables::Find(tableAsset->TableName());
    if (binding == nullptr) {
        Log::Error("Data table file '{0}' names the unknown table '{1}'.", tableAsset->File(),
                   tableAsset->TableName());
        throw Loomkit::LoomkitException("Data row type is invalid.");
    }
    try {
        binding->load(manager, *tableAsset);
    } catch (const Loomkit::LoomkitException&) {
        // The manager's exception need not name the file, so it is logged here before the same
        // exception goes on to the caller.
        Log::Error("Can not load data table file '{0}'.", tableAsset->File());
        throw;
    }
    Log::Info("load " + tableAsset->Name() + " success");
}

}  // namespace LoomkitRuntime

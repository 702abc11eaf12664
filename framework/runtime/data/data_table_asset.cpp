/*
 * Turns a JSON table file, from disk or from memory, into a DataTableAsset. ReadFile and Parse
 * differ in where the text and the asset name come from; both pass the parsed document to Build,
 * which checks its shape and copies out what the asset keeps.
 */
#include "framework/runtime/data/data_table_asset.h"

#include <filesystem>
#include <utility>

#include "engine/json/json_parse_error.h"
#include "framework/core/base/loomkit_exception.h"

namespace LoomkitRuntime {

DataTableAsset DataTableAsset::ReadFile(const std::string& path) {
    try {
        // For "Config/LevelConfig.json" the asset name is "LevelConfig". The name inside the
        // file's "table" entry is kept separately and may differ.
        return Build(engine::JsonValue::ReadFile(path), std::filesystem::path(path).stem().string(),
                     path);
    } catch (const engine::JsonParseError& e) {
        throw Loomkit::LoomkitException(std::string("Can not load data table file: ") + e.what());
    }
}

DataTableAsset DataTableAsset::Parse(const std::string& name, const std::string& file,
                                     std::string_view text) {
    try {
        return Build(engine::JsonValue::Parse(text, file), name, file);
    } catch (const engine::JsonParseError& e) {
        throw Loomkit::LoomkitException(std::string("Can not load data table file: ") + e.what());
    }
}

// Checks both entries before filling the asset. An empty "rows" list is accepted; the rows
// themselves are not looked at here.
DataTableAsset DataTableAsset::Build(const engine::JsonValue& document, const std::string& name,
                                     const std::string& path) {
    const engine::JsonValue* table = document.Find("table");
    const engine::JsonValue* rows = document.Find("rows");
    if (table == nullptr || !table->IsString()) {
        throw Loomkit::LoomkitException("Can not load data table file: " + path +
                                        ": \"table\" must be a text");
    }
    if (rows == nullptr || !rows->IsArray()) {
        throw Loomkit::LoomkitException("Can not load data table file: " + path +
                                        ": \"rows\" must be a list");
    }
    DataTableAsset asset;
    asset.m_Name = name;
    asset.m_File = path;
    asset.m_TableName = table->AsString();
    // A copy, because both callers pass a temporary document that is gone once they return.
    asset.m_Rows = *rows;
    return asset;
}

}  // namespace LoomkitRuntime

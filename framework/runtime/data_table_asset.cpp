/*
 * Reads one JSON table file, checks its outer shape and fills an asset from it. The rows
 * themselves aren't checked here, only that they form a list.
 */
#include "framework/runtime/data_table_asset.h"

#include <filesystem>
#include <utility>

#include "engine/json/json_parse_error.h"
#include "framework/core/loomkit_exception.h"

namespace LoomkitRuntime {

DataTableAsset DataTableAsset::ReadFile(const std::string& path) {
    engine::JsonValue document;
    try {
        document = engine::JsonValue::ReadFile(path);
    } catch (const engine::JsonParseError& e) {
        throw Loomkit::LoomkitException(std::string("Can not load data table file: ") + e.what());
    }
    // Both pointers refer into the local document, so what they point at must be stored in the
    // asset before this method returns.
    const engine::JsonValue* table = document.Find("table");
    const engine::JsonValue* rows = document.Find("rows");
    if (table == nullptr || !table->IsString()) {
        throw Loomkit::LoomkitException("Can not load data table file: " + path + ": \"table\" must be a text");
    }
    if (rows == nullptr || !rows->IsArray()) {
        throw Loomkit::LoomkitException("Can not load data table file: " + path + ": \"rows\" must be a list");
    }
    DataTableAsset asset;
    // "Config/Item.json" gives the name "Item"; the table name comes from the file's content and
    // may differ.
    asset.m_Name = std::filesystem::path(path).stem().string();
    asset.m_File = path;
    asset.m_TableName = table->AsString();
    asset.m_Rows = *rows;
    return asset;
}

}  // namespace LoomkitRuntime

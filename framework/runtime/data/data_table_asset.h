#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_value.h"

namespace LoomkitRuntime {

// One table file: {"table": "<TableName>", "rows": [ {...}, ... ]}.
class DataTableAsset {
public:
    // Throws LoomkitException naming the file when it is not JSON or not of that shape.
    static DataTableAsset ReadFile(const std::string& path);
    // A table file already in memory; `name` is its asset name, `file` its path for messages.
    static DataTableAsset Parse(const std::string& name, const std::string& file,
                                std::string_view text);

    // The file name without its folder and extension.
    const std::string& Name() const { return m_Name; }
    const std::string& File() const { return m_File; }
    const std::string& TableName() const { return m_TableName; }
    const engine::JsonValue& Rows() const { return m_Rows; }

private:
    static DataTableAsset Build(const engine::JsonValue& document, const std::string& name,
                                const std::string& path);

    std::string m_Name;
    std::string m_File;
    std::string m_TableName;
    engine::JsonValue m_Rows;
};

}  // namespace LoomkitRuntime

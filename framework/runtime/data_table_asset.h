#pragma once

#include <string>

#include "engine/json/json_value.h"

namespace LoomkitRuntime {

// One table file: {"table": "<TableName>", "rows": [ {...}, ... ]}.
class DataTableAsset {
public:
    // Throws LoomkitException naming the file when it is not JSON or not of that shape.
    static DataTableAsset ReadFile(const std::string& path);

    // The file name without its folder and extension.
    const std::string& Name() const { return m_Name; }
    const std::string& File() const { return m_File; }
    const std::string& TableName() const { return m_TableName; }
    const engine::JsonValue& Rows() const { return m_Rows; }

private:
    std::string m_Name;
    std::string m_File;
    std::string m_TableName;
    engine::JsonValue m_Rows;
};

}  // namespace LoomkitRuntime

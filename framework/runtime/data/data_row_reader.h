#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json_value.h"
#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/enum_traits.h"

namespace LoomkitRuntime {

// Fills a row object from one JSON row of a table file. Every field must be present with
// its own type: integers for int fields, numbers for float and double, texts for text and
// asset paths, lists of those, and enumerations by member name or number. A field that does
// not fit throws DataRowError naming the file, the row index and the field.
class DataRowReader {
public:
    DataRowReader(const engine::JsonValue& row, std::string file, int rowIndex);

    void Field(const char* name, int& out);
    void Field(const char* name, float& out);
    void Field(const char* name, double& out);
    void Field(const char* name, std::string& out);
    void Field(const char* name, std::vector<int>& out);
    void Field(const char* name, std::vector<double>& out);
    // An asset path under the assets folder (empty for none), resolved by whoever loads the
    // asset; absolute paths and paths climbing out of the folder are refused here already.
    void Asset(const char* name, std::string& out);

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& out) { out = ReadEnum<E>(name, Require(name)); }

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, std::vector<E>& out) {
        const engine::JsonValue& list = RequireList(name);
        out.clear();
        for (const engine::JsonValue& item : list.Items()) out.push_back(ReadEnum<E>(name, item));
    }

private:
    const engine::JsonValue& Require(const char* name) const;
    const engine::JsonValue& RequireList(const char* name) const;
    int ReadInt(const char* name, const engine::JsonValue& value) const;
    double ReadNumber(const char* name, const engine::JsonValue& value) const;
    [[noreturn]] void Fail(const char* name, const std::string& problem) const;
    [[noreturn]] void WrongType(const char* name, const char* expected,
                                const engine::JsonValue& value) const;

    template <class E>
    E ReadEnum(const char* name, const engine::JsonValue& value) const {
        if constexpr (Loomkit::NamedEnum<E>) {
            if (value.IsString()) {
                if (const auto member = Loomkit::EnumText::Parse<E>(value.AsString()))
                    return *member;
                Fail(name, "names no member: '" + value.AsString() + "'");
            }
        }
        if (!value.IsInteger()) WrongType(name, "an enumeration name or number", value);
        const int number = ReadInt(name, value);
        if constexpr (requires { Loomkit::EnumTraits<E>::MaxValue; }) {
            if (number < 0 || number > Loomkit::EnumTraits<E>::MaxValue) {
                Fail(name, "is out of range: " + std::to_string(number));
            }
        }
        return static_cast<E>(number);
    }

    const engine::JsonValue& m_Row;
    std::string m_File;
    int m_RowIndex;
};

}  // namespace LoomkitRuntime

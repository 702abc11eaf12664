/*
 * Parses JSON text with nlohmann and copies the result into JsonValue trees, so that callers of
 * the class need not include the library. ReadFile loads the bytes and passes them to Parse, which
 * runs Convert over the parsed tree; Convert builds each node through the Make functions. Failures
 * of reading and of parsing both surface as JsonParseError with the source in front.
 */
#include "engine/json/json_value.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json/json_parse_error.h"

namespace engine {

namespace {

// Works depth first, so the recursion goes as deep as the document is nested.
JsonValue Convert(const nlohmann::ordered_json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::boolean:
            return JsonValue::MakeBool(node.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return JsonValue::MakeInteger(node.get<std::int64_t>());
        // The parser reports integers without a minus sign as unsigned, so ordinary positive
        // numbers arrive here and not in the case above.
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = node.get<std::uint64_t>();
            // 9223372036854775807 still fits and stays an Integer; 9223372036854775808 becomes a
            // Float, which may lose low digits but keeps the sign and size.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return JsonValue::MakeFloat(static_cast<double>(value));
            }
            return JsonValue::MakeInteger(static_cast<std::int64_t>(value));
        }
        case nlohmann::json::value_t::number_float:
            return JsonValue::MakeFloat(node.get<double>());
        case nlohmann::json::value_t::string:
            return JsonValue::MakeString(node.get<std::string>());
        case nlohmann::json::value_t::array: {
            std::vector<JsonValue> items;
            items.reserve(node.size());
            for (const auto& item : node) items.push_back(Convert(item));
            return JsonValue::MakeArray(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            std::vector<std::pair<std::string, JsonValue>> members;
            members.reserve(node.size());
            // ordered_json iterates in file order; the plain json type would hand the members over
            // sorted by key.
            for (const auto& [key, value] : node.items()) members.emplace_back(key, Convert(value));
            return JsonValue::MakeObject(std::move(members));
        }
        // JSON null ends up here, since a default JsonValue has the kind Null.
        default:
            return JsonValue();
    }
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, const std::string& source) {
    try {
        return Convert(nlohmann::ordered_json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        throw JsonParseError(source + ": not valid JSON: " + e.what());
    }
}

JsonValue JsonValue::ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, so positions in parser messages match the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) { throw JsonParseError(path + ": cannot be read"); }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

const char* JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "bool";
        case Kind::Integer:
            return "integer";
        case Kind::Float:
            return "number";
        case Kind::String:
            return "text";
        case Kind::Array:
            return "list";
        case Kind::Object:
            return "object";
    }
    return "?";
}

// Linear search that returns the first match. The pointer leads into this value's own member list,
// so it must not outlive the value. Other kinds have an empty list and give nullptr.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : m_Members) {
        if (name == key) return &value;
    }
    return nullptr;
}

// Like the other Make functions, sets the kind and its one matching field. The remaining fields
// keep their defaults, so an accessor of the wrong kind yields false, 0 or something empty and
// does not throw.
JsonValue JsonValue::MakeBool(bool value) {
    JsonValue v;
    v.m_Kind = Kind::Bool;
    v.m_Bool = value;
    return v;
}

JsonValue JsonValue::MakeInteger(std::int64_t value) {
    JsonValue v;
    v.m_Kind = Kind::Integer;
    v.m_Integer = value;
    return v;
}

JsonValue JsonValue::MakeFloat(double value) {
    JsonValue v;
    v.m_Kind = Kind::Float;
    v.m_Float = value;
    return v;
}

JsonValue JsonValue::MakeString(std::string value) {
    JsonValue v;
    v.m_Kind = Kind::String;
    v.m_String = std::move(value);
    return v;
}

JsonValue JsonValue::MakeArray(std::vector<JsonValue> items) {
    JsonValue v;
    v.m_Kind = Kind::Array;
    v.m_Items = std::move(items);
    return v;
}

JsonValue JsonValue::MakeObject(std::vector<std::pair<std::string, JsonValue>> members) {
    JsonValue v;
    v.m_Kind = Kind::Object;
    v.m_Members = std::move(members);
    return v;
}

}  // namespace engine

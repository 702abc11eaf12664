/*
 * Backs the preference value with its type names, its in-place text assignment and its equality.
 */
#include "engine/prefs/pref_value.h"

#include <bit>
#include <cstdint>

namespace engine {

const char* PrefValue::TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "string";
}

std::optional<PrefType> PrefValue::ParseTypeName(std::string_view name) {
    // Searches through TypeName, so both directions share one spelling; the match is exact, and
    // "Int" gives nullopt.
    for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String}) {
        if (name == TypeName(type)) return type;
    }
    return std::nullopt;
}

void PrefValue::SetString(std::string_view value) {
    if (auto* text = std::get_if<std::string>(&m_Value)) {
        text->assign(value);
        return;
    }
    m_Value = std::string(value);
}

bool PrefValue::operator==(const PrefValue& other) const {
    if (Type() != other.Type()) return false;
    if (Type() == PrefType::Float) {
        // Unlike ==, this also tells 0.0f from -0.0f, whose sign bits differ.
        return std::bit_cast<std::uint32_t>(AsFloat()) ==
               std::bit_cast<std::uint32_t>(other.AsFloat());
    }
    return m_Value == other.m_Value;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefType { Int, Float, String };

// One stored preference: a 32-bit integer, a 32-bit float or a text.
class PrefValue {
public:
    static PrefValue Int(int value) { return PrefValue(value); }
    static PrefValue Float(float value) { return PrefValue(value); }
    static PrefValue String(std::string value) { return PrefValue(std::move(value)); }

    PrefType Type() const { return static_cast<PrefType>(m_Value.index()); }
    int AsInt() const { return std::get<int>(m_Value); }
    float AsFloat() const { return std::get<float>(m_Value); }
    const std::string& AsString() const { return std::get<std::string>(m_Value); }

    // Assignments in place: a text reuses the room of the text it replaces.
    void SetInt(int value) { m_Value = value; }
    void SetFloat(float value) { m_Value = value; }
    void SetString(std::string_view value);

    // "int", "float" or "string": the type column of the save file.
    static const char* TypeName(PrefType type);
    static std::optional<PrefType> ParseTypeName(std::string_view name);

    // Floats compare by bit pattern so that NaN equals itself.
    bool operator==(const PrefValue& other) const;

private:
    explicit PrefValue(std::variant<int, float, std::string> value) : m_Value(std::move(value)) {}

    std::variant<int, float, std::string> m_Value;
};

}  // namespace engine

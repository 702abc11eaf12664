#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A parsed JSON document as plain data: objects keep their members in file order.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

    JsonValue() = default;

    // Throws JsonParseError (with the position and the parser's reason) for text that is
    // not JSON. `source` names the text in the message, e.g. its file.
    static JsonValue Parse(std::string_view text, const std::string& source);
    // Reads and parses a file; an unreadable file throws JsonParseError too.
    static JsonValue ReadFile(const std::string& path);

    Kind GetKind() const { return m_Kind; }
    static const char* KindName(Kind kind);
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Float; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    bool AsBool() const { return m_Bool; }
    std::int64_t AsInteger() const { return m_Integer; }
    double AsNumber() const {
        return m_Kind == Kind::Integer ? static_cast<double>(m_Integer) : m_Float;
    }
    const std::string& AsString() const { return m_String; }
    const std::vector<JsonValue>& Items() const { return m_Items; }
    const std::vector<std::pair<std::string, JsonValue>>& Members() const { return m_Members; }
    // The member called `key`, or nullptr (also for values that are not objects).
    const JsonValue* Find(std::string_view key) const;

    static JsonValue MakeBool(bool value);
    static JsonValue MakeInteger(std::int64_t value);
    static JsonValue MakeFloat(double value);
    static JsonValue MakeString(std::string value);
    static JsonValue MakeArray(std::vector<JsonValue> items);
    static JsonValue MakeObject(std::vector<std::pair<std::string, JsonValue>> members);

private:
    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    std::int64_t m_Integer = 0;
    double m_Float = 0;
    std::string m_String;
    std::vector<JsonValue> m_Items;
    std::vector<std::pair<std::string, JsonValue>> m_Members;
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Loomkit {

// One argument of a composite format: a number, a text, a bool, a character, or any
// value with a ToString() member (kept as its text). Text arguments are not copied,
// so an argument must not outlive the text it was made from.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Null, Bool, Char, Int, UInt, Float, Double, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : m_Kind(Kind::Bool), m_Bool(value) {}
    FormatArg(char value) : m_Kind(Kind::Char), m_Char(value) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
        : m_Kind(Kind::Int), m_Size(sizeof(T)), m_Int(value) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
        : m_Kind(Kind::UInt), m_Size(sizeof(T)), m_UInt(value) {}
    FormatArg(float value) : m_Kind(Kind::Float), m_Double(value) {}
    FormatArg(double value) : m_Kind(Kind::Double), m_Double(value) {}
    FormatArg(long double value) : m_Kind(Kind::Double), m_Double(static_cast<double>(value)) {}
    FormatArg(std::string_view value) : m_Kind(Kind::Text), m_Text(value) {}
    FormatArg(const std::string& value) : m_Kind(Kind::Text), m_Text(value) {}
    FormatArg(const char* value)
        : m_Kind(value ? Kind::Text : Kind::Null), m_Text(value ? value : "") {}
    template <class T>
    requires requires(const T& v) {
        { v.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& value) : m_Kind(Kind::Text), m_Owned(value.ToString()), m_IsOwned(true) {}

    FormatArg(const FormatArg& other) { CopyFrom(other); }
    FormatArg& operator=(const FormatArg& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    Kind GetKind() const { return m_Kind; }
    bool BoolValue() const { return m_Bool; }
    char CharValue() const { return m_Char; }
    std::int64_t IntValue() const { return m_Int; }
    std::uint64_t UIntValue() const { return m_UInt; }
    double DoubleValue() const { return m_Double; }
    // Width in bytes of the integer type the value came from (hexadecimal text uses it).
    int IntegerSize() const { return m_Size; }
    std::string_view TextValue() const { return m_IsOwned ? std::string_view(m_Owned) : m_Text; }

private:
    void CopyFrom(const FormatArg& other) {
        m_Kind = other.m_Kind;
        m_Size = other.m_Size;
        m_Bool = other.m_Bool;
        m_Char = other.m_Char;
        m_Int = other.m_Int;
        m_UInt = other.m_UInt;
        m_Double = other.m_Double;
        m_Text = other.m_Text;
        m_Owned = other.m_Owned;
        m_IsOwned = other.m_IsOwned;
    }

    Kind m_Kind = Kind::Null;
    std::uint8_t m_Size = 0;
    bool m_Bool = false;
    char m_Char = 0;
    std::int64_t m_Int = 0;
    std::uint64_t m_UInt = 0;
    double m_Double = 0;
    std::string_view m_Text;
    std::string m_Owned;
    bool m_IsOwned = false;
};

}  // namespace Loomkit

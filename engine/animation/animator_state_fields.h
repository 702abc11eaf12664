#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The fields a state behaviour was given in the controller asset ("fields": {"key": "Car"}),
// as text; numbers and flags are read from that text.
class AnimatorStateFields {
public:
    void Set(std::string name, std::string value) { m_Values[std::move(name)] = std::move(value); }
    bool Has(std::string_view name) const { return m_Values.find(name) != m_Values.end(); }
    std::string Text(std::string_view name, std::string fallback = {}) const;
    float Number(std::string_view name, float fallback = 0.0f) const;
    bool Flag(std::string_view name, bool fallback = false) const;

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace engine

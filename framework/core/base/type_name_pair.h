#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/base/type.h"

namespace Loomkit {

// Key of a state machine: owner type plus name. Text form: the type's full name, or
// "<full type name>.<name>" when the name is not empty.
class TypeNamePair {
public:
    explicit TypeNamePair(const Loomkit::Type* type, std::string_view name = {});

    const Loomkit::Type* Type() const { return m_Type; }
    const std::string& Name() const { return m_Name; }
    std::string ToString() const;

    bool operator==(const TypeNamePair& other) const {
        return m_Type == other.m_Type && m_Name == other.m_Name;
    }

    struct Hash {
        std::size_t operator()(const TypeNamePair& key) const;
    };

private:
    const Loomkit::Type* m_Type;
    std::string m_Name;
};

}  // namespace Loomkit

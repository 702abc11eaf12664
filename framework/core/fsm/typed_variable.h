/*
 * Stores one T and gives it out both as itself, through Value, and type-erased, through the
 * Variable interface.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "framework/core/base/type.h"
#include "framework/core/fsm/variable.h"
#include "framework/core/fsm/variable_text.h"

namespace Loomkit {

// A variable holding one value of T; Clear resets it to T's default.
template <class T>
class TypedVariable : public Variable {
public:
    using ValueType = T;

    const T& Value() const { return m_Value; }
    T& Value() { return m_Value; }
    void Value(T value) { m_Value = std::move(value); }

    // Inside the class, Type names this method, so the class Type needs its qualifier.
    const Loomkit::Type& Type() const override { return Loomkit::Type::Of<T>(); }
    std::any GetValue() const override { return m_Value; }
    // The cast needs exactly T: an int given to a variable of long throws, and m_Value keeps its
    // old value.
    void SetValue(const std::any& value) override { m_Value = std::any_cast<T>(value); }
    std::string ToString() const override { return VariableText::Of(m_Value); }
    void Clear() override { m_Value = T(); }

private:
    T m_Value{};
};

}  // namespace Loomkit

#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/core/base/callback_list.h"
#include "framework/core/base/i_un_register.h"
#include "framework/core/data/bindable_property_un_register.h"
#include "framework/core/fsm/typed_variable.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/text_convert.h"

namespace Loomkit {

// An observable value: assigning a different value stores it and calls every registered
// callback with the new value, in registration order, before the assignment returns.
template <class T>
class BindableProperty : public TypedVariable<T> {
public:
    using Callback = std::function<void(const T&)>;
    using CallbackListType = CallbackList<const T&>;

    // Tells whether (newValue, oldValue) count as the same value; assignments of the same
    // value do not notify. Set per T to change what "same" means.
    static inline std::function<bool(const T&, const T&)> Comparer =
        &BindableProperty::DefaultEquals;

    // Same value; for floating point, NaN equals NaN.
    static bool DefaultEquals(const T& newValue, const T& oldValue) {
        if constexpr (std::is_floating_point_v<T>) {
            return newValue == oldValue || (std::isnan(newValue) && std::isnan(oldValue));
        } else if constexpr (std::equality_comparable<T>) {
            return newValue == oldValue;
        } else {
            return false;
        }
    }

    BindableProperty() : m_OnValueChanged(std::make_shared<CallbackListType>()) {}

    static BindableProperty* Create(const T& value) {
        auto* property = ReferencePool::Acquire<BindableProperty>();
        property->SetValue(value);
        return property;
    }

    using TypedVariable<T>::SetValue;

    const T& Value() const { return TypedVariable<T>::Value(); }
    void Value(const T& newValue) {
        if (!Comparer(newValue, this->Value())) {
            SetValue(newValue);
            m_OnValueChanged->Invoke(this->Value());
        }
        OnAssigned();
    }

    operator const T&() const { return this->Value(); }

    // Stores without comparing and without notifying.
    void SetValue(const T& newValue) { TypedVariable<T>::Value(newValue); }
    void SetValueWithoutEvent(const T& newValue) { SetValue(newValue); }

    // The callback is not called now; the registration removes exactly this callback.
    std::shared_ptr<IUnRegister> Register(Callback onValueChanged) {
        const int id = m_OnValueChanged->Add(std::move(onValueChanged));
        return std::make_shared<BindablePropertyUnRegister<T>>(
            this, std::weak_ptr<CallbackListType>(m_OnValueChanged), id);
    }

    // Removes the callback registered under the registration's id.
    void UnRegister(int onValueChanged) { m_OnValueChanged->Remove(onValueChanged); }

    int CallbackCount() const { return static_cast<int>(m_OnValueChanged->Count()); }

    std::string ToString() const override {
        if constexpr (TextConvertible<T>) {
            return TextConvert::ToText(this->Value());
        } else {
            return TypedVariable<T>::ToString();
        }
    }

    // Drops every callback; the value stays.
    void Clear() override { m_OnValueChanged->RemoveAll(); }

protected:
    // Runs after every assignment through Value, changed or not.
    virtual void OnAssigned() {}

    void NotifyValueChanged() { m_OnValueChanged->Invoke(this->Value()); }
    // For changes in place; the caller notifies.
    T& MutableValue() { return TypedVariable<T>::Value(); }

private:
    std::shared_ptr<CallbackListType> m_OnValueChanged;
};

}  // namespace Loomkit

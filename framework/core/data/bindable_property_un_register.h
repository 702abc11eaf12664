#pragma once

#include <memory>

#include "framework/core/base/callback_list.h"
#include "framework/core/base/i_un_register.h"

namespace Loomkit {

template <class T>
class BindableProperty;

// The registration of one callback on a BindableProperty. It stays safe to use after the
// property is released or gone: it then removes nothing.
template <class T>
class BindablePropertyUnRegister final : public IUnRegister {
public:
    BindablePropertyUnRegister(BindableProperty<T>* property,
                               std::weak_ptr<CallbackList<const T&>> callbacks, int onValueChanged)
        : m_BindableProperty(property),
          m_Callbacks(std::move(callbacks)),
          m_OnValueChanged(onValueChanged) {}

    // The property, or nullptr once it no longer exists.
    BindableProperty<T>* Property() const {
        return m_Callbacks.expired() ? nullptr : m_BindableProperty;
    }
    int OnValueChanged() const { return m_OnValueChanged; }

    void UnRegister() override {
        if (auto callbacks = m_Callbacks.lock()) callbacks->Remove(m_OnValueChanged);
        m_OnValueChanged = 0;
    }

private:
    BindableProperty<T>* m_BindableProperty;
    std::weak_ptr<CallbackList<const T&>> m_Callbacks;
    int m_OnValueChanged;
};

}  // namespace Loomkit

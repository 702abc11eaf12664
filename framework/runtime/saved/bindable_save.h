#pragma once

#include <string>
#include <utility>

#include "framework/core/data/bindable_property.h"
#include "framework/core/pool/reference_pool.h"

namespace LoomkitRuntime {

// Base of the saved values: a BindableProperty that reads its starting value from the
// player-preference store under its key and writes every assignment back, changed or not.
// TSelf supplies `static T Read(key, defaultValue)` and `static void Write(key, value)`.
template <class TSelf, class T>
class BindableSave : public Loomkit::BindableProperty<T> {
public:
    using Loomkit::BindableProperty<T>::Value;

    // Reads the store (the default when the key is absent or unreadable) without writing
    // and without notifying.
    static TSelf* Create(const std::string& saveKey, const T& defaultValue) {
        TSelf* property = Loomkit::ReferencePool::Acquire<TSelf>();
        property->m_SaveKey = saveKey;
        property->SetValue(TSelf::Read(saveKey, defaultValue));
        return property;
    }

    const std::string& SaveKey() const { return m_SaveKey; }

protected:
    // Writes what the property holds now: a callback may have assigned again meanwhile.
    void OnAssigned() override { TSelf::Write(m_SaveKey, this->Value()); }

private:
    std::string m_SaveKey;
};

}  // namespace LoomkitRuntime

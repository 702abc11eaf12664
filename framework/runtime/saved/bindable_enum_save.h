#pragma once

#include <string>

#include "framework/core/utility/enum_traits.h"
#include "framework/runtime/saved/bindable_save.h"
#include "framework/runtime/saved/saved_text.h"

namespace LoomkitRuntime {

// A saved enumeration value, stored as its member name. A stored text that is not a member
// name gives the default.
template <Loomkit::NamedEnum T>
class BindableEnumSave final : public BindableSave<BindableEnumSave<T>, T> {
public:
    static T Read(const std::string& key, const T& defaultValue) {
        return SavedText::Read(key, defaultValue);
    }
    static void Write(const std::string& key, const T& value) { SavedText::Write(key, value); }
};

}  // namespace LoomkitRuntime

#pragma once

#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved bool, stored as the integer 1 or 0.
class BindableBoolSave final : public BindableSave<BindableBoolSave, bool> {
public:
    static bool Read(const std::string& key, const bool& defaultValue);
    static void Write(const std::string& key, const bool& value);
};

}  // namespace LoomkitRuntime

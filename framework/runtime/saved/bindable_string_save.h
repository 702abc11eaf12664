#pragma once

#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved text, stored as text.
class BindableStringSave final : public BindableSave<BindableStringSave, std::string> {
public:
    static std::string Read(const std::string& key, const std::string& defaultValue);
    static void Write(const std::string& key, const std::string& value);
};

}  // namespace LoomkitRuntime

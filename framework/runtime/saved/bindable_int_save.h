#pragma once

#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved 32-bit integer, stored as an integer.
class BindableIntSave final : public BindableSave<BindableIntSave, int> {
public:
    static int Read(const std::string& key, const int& defaultValue);
    static void Write(const std::string& key, const int& value);
};

}  // namespace LoomkitRuntime

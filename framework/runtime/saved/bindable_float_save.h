#pragma once

#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved float, stored as a float.
class BindableFloatSave final : public BindableSave<BindableFloatSave, float> {
public:
    static float Read(const std::string& key, const float& defaultValue);
    static void Write(const std::string& key, const float& value);
};

}  // namespace LoomkitRuntime

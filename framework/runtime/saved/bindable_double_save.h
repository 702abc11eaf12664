#pragma once

#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved double, stored as the shortest text that reads back to the same value, with ".".
class BindableDoubleSave final : public BindableSave<BindableDoubleSave, double> {
public:
    static double Read(const std::string& key, const double& defaultValue);
    static void Write(const std::string& key, const double& value);

    // Deletes the key from the store; the value in memory stays.
    void RemoveValue();
};

}  // namespace LoomkitRuntime

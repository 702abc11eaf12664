#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/saved/bindable_save.h"

namespace LoomkitRuntime {

// A saved 64-bit integer, stored as decimal text ("-5").
class BindableLongSave final : public BindableSave<BindableLongSave, std::int64_t> {
public:
    static std::int64_t Read(const std::string& key, const std::int64_t& defaultValue);
    static void Write(const std::string& key, const std::int64_t& value);
};

}  // namespace LoomkitRuntime

/*
 * Sends 64-bit integers through SavedText as text, since the store's integer calls are used for
 * int values in this layer.
 */
#include "framework/runtime/saved/bindable_long_save.h"

#include "framework/runtime/saved/saved_text.h"

namespace LoomkitRuntime {

std::int64_t BindableLongSave::Read(const std::string& key, const std::int64_t& defaultValue) {
    return SavedText::Read(key, defaultValue);
}

void BindableLongSave::Write(const std::string& key, const std::int64_t& value) {
    SavedText::Write(key, value);
}

}  // namespace LoomkitRuntime

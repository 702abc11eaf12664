/*
 * Passes strings directly to the store, with no conversion, so whatever text is stored, the empty
 * one included, is taken as the value.
 */
#include "framework/runtime/saved/bindable_string_save.h"

#include "engine/prefs/player_prefs.h"

namespace LoomkitRuntime {

std::string BindableStringSave::Read(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void BindableStringSave::Write(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

}  // namespace LoomkitRuntime

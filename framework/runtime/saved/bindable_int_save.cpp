/*
 * Passes ints directly to the store's integer calls; 64-bit values go through text in
 * BindableLongSave instead.
 */
#include "framework/runtime/saved/bindable_int_save.h"

#include "engine/prefs/player_prefs.h"

namespace LoomkitRuntime {

int BindableIntSave::Read(const std::string& key, const int& defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void BindableIntSave::Write(const std::string& key, const int& value) {
    engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace LoomkitRuntime

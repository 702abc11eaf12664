/*
 * Stores a bool through the integer calls of the preference store; on reading, a number other than
 * 0, such as 2, counts as true.
 */
#include "framework/runtime/saved/bindable_bool_save.h"

#include "engine/prefs/player_prefs.h"

namespace LoomkitRuntime {

bool BindableBoolSave::Read(const std::string& key, const bool& defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void BindableBoolSave::Write(const std::string& key, const bool& value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace LoomkitRuntime

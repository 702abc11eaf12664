/*
 * Sends doubles through SavedText, so the store holds them as text and an unreadable text gives
 * the default.
 */
#include "framework/runtime/saved/bindable_double_save.h"

#include "engine/prefs/player_prefs.h"
#include "framework/runtime/saved/saved_text.h"

namespace LoomkitRuntime {

double BindableDoubleSave::Read(const std::string& key, const double& defaultValue) {
    return SavedText::Read(key, defaultValue);
}

void BindableDoubleSave::Write(const std::string& key, const double& value) {
    SavedText::Write(key, value);
}

// The next assignment writes the key again, through OnAssigned in the base class.
void BindableDoubleSave::RemoveValue() { engine::PlayerPrefs::DeleteKey(SaveKey()); }

}  // namespace LoomkitRuntime

/*
 * Passes floats directly to the store's float calls, without the text conversion that doubles go
 * through, so there is no unreadable-text case here.
 */
#include "framework/runtime/saved/bindable_float_save.h"

#include "engine/prefs/player_prefs.h"

namespace LoomkitRuntime {

float BindableFloatSave::Read(const std::string& key, const float& defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

void BindableFloatSave::Write(const std::string& key, const float& value) {
    engine::PlayerPrefs::SetFloat(key, value);
}

}  // namespace LoomkitRuntime

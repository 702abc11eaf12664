/*
 * Maps named settings onto the engine's preference store. Int, float and text go straight to it,
 * while bool, long and double pass through the saved-value helpers, which own their stored form.
 * Reads and writes of a type must use the same route, or a stored value would not read back.
 */
#include "framework/runtime/components/default_setting_helper.h"

#include "engine/prefs/player_prefs.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/saved_text.h"

namespace LoomkitRuntime {

using engine::PlayerPrefs;

bool DefaultSettingHelper::Save() { return PlayerPrefs::Save(); }

// The empty result means the names are unknown, not that there are no settings.
std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() {
    Log::Warning("GetAllSettingNames is not supported.");
    return {};
}

bool DefaultSettingHelper::HasSetting(const std::string& n) const { return PlayerPrefs::HasKey(n); }

bool DefaultSettingHelper::RemoveSetting(const std::string& n) {
    // Checked before deleting, because the result tells whether there was anything to remove.
    if (!PlayerPrefs::HasKey(n)) return false;
    PlayerPrefs::DeleteKey(n);
    return true;
}

// Clears the whole store, including keys that were not written through this class.
void DefaultSettingHelper::RemoveAllSettings() { PlayerPrefs::DeleteAll(); }

bool DefaultSettingHelper::GetBool(const std::string& n, bool d) const {
    return BindableBoolSave::Read(n, d);
}
void DefaultSettingHelper::SetBool(const std::string& n, bool v) { BindableBoolSave::Write(n, v); }
int DefaultSettingHelper::GetInt(const std::string& n, int d) const {
    return PlayerPrefs::GetInt(n, d);
}
void DefaultSettingHelper::SetInt(const std::string& n, int v) { PlayerPrefs::SetInt(n, v); }
// A 64-bit value may not fit the store's int: 3000000000 is above 2147483647, so it is kept as
// text.
std::int64_t DefaultSettingHelper::GetLong(const std::string& n, std::int64_t d) const {
    return SavedText::Read(n, d);
}
void DefaultSettingHelper::SetLong(const std::string& n, std::int64_t v) { SavedText::Write(n, v); }
float DefaultSettingHelper::GetFloat(const std::string& n, float d) const {
    return PlayerPrefs::GetFloat(n, d);
}
void DefaultSettingHelper::SetFloat(const std::string& n, float v) { PlayerPrefs::SetFloat(n, v); }
// Text again, since a float holds about 7 significant digits and a double at least 15.
double DefaultSettingHelper::GetDouble(const std::string& n, double d) const {
    return SavedText::Read(n, d);
}
void DefaultSettingHelper::SetDouble(const std::string& n, double v) { SavedText::Write(n, v); }
std::string DefaultSettingHelper::GetString(const std::string& n, const std::string& d) const {
    return PlayerPrefs::GetString(n, d);
}
void DefaultSettingHelper::SetString(const std::string& n, const std::string& v) {
    PlayerPrefs::SetString(n, v);
}

}  // namespace LoomkitRuntime

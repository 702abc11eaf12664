/*
 * Guards a replaceable settings store and forwards to it. Calls with a setting name pass through
 * Checked, the others through Helper, and both throw before the store is touched. Nothing is
 * cached here, so swapping the helper changes the answers at once.
 */
#include "framework/core/setting/setting_manager.h"

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void SettingManager::SetSettingHelper(ISettingHelper* settingHelper) {
    // Null is refused here; DetachSettingHelper is the way to go back to having no helper.
    if (settingHelper == nullptr) { throw LoomkitException("Setting helper is invalid."); }
    m_SettingHelper = settingHelper;
}

void SettingManager::DetachSettingHelper(const ISettingHelper* settingHelper) {
    // The comparison protects a newer helper: if A was replaced by B, a late detach of A leaves B
    // in place.
    if (m_SettingHelper == settingHelper) m_SettingHelper = nullptr;
}

ISettingHelper& SettingManager::Helper() const {
    if (m_SettingHelper == nullptr) { throw LoomkitException("Setting helper is invalid."); }
    return *m_SettingHelper;
}

ISettingHelper& SettingManager::Checked(const std::string& settingName) const {
    // The name is tested before the helper, so an empty name with no helper reports the name.
    if (settingName.empty()) { throw LoomkitException("Setting name is invalid."); }
    return Helper();
}

// No name to check here, so a missing helper is the one error raised on this side.
int SettingManager::Count() const { return Helper().Count(); }
bool SettingManager::Load() { return Helper().Load(); }
bool SettingManager::Save() { return Helper().Save(); }
std::vector<std::string> SettingManager::GetAllSettingNames() {
    return Helper().GetAllSettingNames();
}
bool SettingManager::HasSetting(const std::string& n) const { return Checked(n).HasSetting(n); }
bool SettingManager::RemoveSetting(const std::string& n) { return Checked(n).RemoveSetting(n); }
void SettingManager::RemoveAllSettings() { Helper().RemoveAllSettings(); }
bool SettingManager::GetBool(const std::string& n, bool d) const {
    // The default is passed along unchanged; the helper decides when it applies.
    return Checked(n).GetBool(n, d);
}
void SettingManager::SetBool(const std::string& n, bool v) { Checked(n).SetBool(n, v); }
int SettingManager::GetInt(const std::string& n, int d) const { return Checked(n).GetInt(n, d); }
void SettingManager::SetInt(const std::string& n, int v) { Checked(n).SetInt(n, v); }
std::int64_t SettingManager::GetLong(const std::string& n, std::int64_t d) const {
    return Checked(n).GetLong(n, d);
}
void SettingManager::SetLong(const std::string& n, std::int64_t v) { Checked(n).SetLong(n, v); }
float SettingManager::GetFloat(const std::string& n, float d) const {
    return Checked(n).GetFloat(n, d);
}
void SettingManager::SetFloat(const std::string& n, float v) { Checked(n).SetFloat(n, v); }
double SettingManager::GetDouble(const std::string& n, double d) const {
    return Checked(n).GetDouble(n, d);
}
void SettingManager::SetDouble(const std::string& n, double v) { Checked(n).SetDouble(n, v); }
std::string SettingManager::GetString(const std::string& n, const std::string& d) const {
    return Checked(n).GetString(n, d);
}
void SettingManager::SetString(const std::string& n, const std::string& v) {
    Checked(n).SetString(n, v);
}

void SettingManager::Update(float, float) {}

void SettingManager::Shutdown() {
    // Tests the pointer instead of calling Helper, so shutting down without a helper does nothing
    // rather than throw. The helper stays attached afterwards.
    if (m_SettingHelper != nullptr) m_SettingHelper->Save();
}

}  // namespace Loomkit

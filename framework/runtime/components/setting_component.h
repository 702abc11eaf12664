/*
 * Gives scene code one place to read and change settings. The public accessors hold no values
 * themselves: each forwards to the setting manager that Manager() returns, so the component's own
 * state is the choice of helper and two pointers. ReadFields fills that choice from the scene
 * template, and Awake and OnDestroy mark the component's lifetime. A read or write therefore runs
 * from the caller through Manager() to the module.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/setting/i_setting_manager.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/components/setting_helper_base.h"

namespace engine {
// A forward declaration is enough here because ReadFields takes the reader by reference only.
class FieldReader;
}

namespace LoomkitRuntime {

// The scene side of the setting module. On creation it creates its helper (by class name,
// the default helper unless the scene names another) as a child object "Setting Helper".
class SettingComponent : public LoomkitComponent {
public:
    // Has to match a name under which the helper class is registered; the default one is
    // registered by DataRuntimeTypes.
    std::string m_SettingHelperTypeName = "LoomkitRuntime::DefaultSettingHelper";
    SettingHelperBase* m_CustomSettingHelper = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Template fields: "m_SettingHelperTypeName", "m_CustomSettingHelper".
    static void ReadFields(engine::FieldReader& reader, SettingComponent& component);

    int Count() const { return Manager().Count(); }
    // The setters below only forward their value and do not call this themselves.
    bool Save() { return Manager().Save(); }
    bool HasSetting(const std::string& settingName) const {
        return Manager().HasSetting(settingName);
    }
    bool RemoveSetting(const std::string& settingName) {
        return Manager().RemoveSetting(settingName);
    }
    void RemoveAllSettings() { Manager().RemoveAllSettings(); }
    // The getters pass the fallback d on unchanged; leaving it out passes false, zero or an empty
    // text.
    bool GetBool(const std::string& n, bool d = false) const { return Manager().GetBool(n, d); }
    void SetBool(const std::string& n, bool v) { Manager().SetBool(n, v); }
    int GetInt(const std::string& n, int d = 0) const { return Manager().GetInt(n, d); }
    void SetInt(const std::string& n, int v) { Manager().SetInt(n, v); }
    // Uses a fixed 64-bit type because the width of long differs between platforms.
    std::int64_t GetLong(const std::string& n, std::int64_t d = 0) const {
        return Manager().GetLong(n, d);
    }
    void SetLong(const std::string& n, std::int64_t v) { Manager().SetLong(n, v); }
    float GetFloat(const std::string& n, float d = 0) const { return Manager().GetFloat(n, d); }
    void SetFloat(const std::string& n, float v) { Manager().SetFloat(n, v); }
    double GetDouble(const std::string& n, double d = 0) const { return Manager().GetDouble(n, d); }
    void SetDouble(const std::string& n, double v) { Manager().SetDouble(n, v); }
    std::string GetString(const std::string& n, const std::string& d = {}) const {
        return Manager().GetString(n, d);
    }
    void SetString(const std::string& n, const std::string& v) { Manager().SetString(n, v); }

private:
    // Const but returns a non-const reference, so the const getters and the setters can share it.
    Loomkit::ISettingManager& Manager() const;

    Loomkit::ISettingManager* m_SettingManager = nullptr;
    SettingHelperBase* m_SettingHelper = nullptr;
};

}  // namespace LoomkitRuntime

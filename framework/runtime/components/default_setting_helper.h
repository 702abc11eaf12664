#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/components/setting_helper_base.h"

namespace LoomkitRuntime {

// Settings on the engine's player-preference store: bool as the integer 1 or 0 (any
// non-zero reads as true), int, float and text as the store's own kinds, long and double as
// text. A long or double text that does not read gives the default with a warning.
class DefaultSettingHelper : public SettingHelperBase {
public:
    int Count() const override { return -1; }
    bool Load() override { return true; }
    bool Save() override;
    // Not supported by the store: logs a warning and gives nothing.
    std::vector<std::string> GetAllSettingNames() override;
    bool HasSetting(const std::string& settingName) const override;
    bool RemoveSetting(const std::string& settingName) override;
    void RemoveAllSettings() override;
    bool GetBool(const std::string& settingName, bool defaultValue) const override;
    void SetBool(const std::string& settingName, bool value) override;
    int GetInt(const std::string& settingName, int defaultValue) const override;
    void SetInt(const std::string& settingName, int value) override;
    std::int64_t GetLong(const std::string& settingName, std::int64_t defaultValue) const override;
    void SetLong(const std::string& settingName, std::int64_t value) override;
    float GetFloat(const std::string& settingName, float defaultValue) const override;
    void SetFloat(const std::string& settingName, float value) override;
    double GetDouble(const std::string& settingName, double defaultValue) const override;
    void SetDouble(const std::string& settingName, double value) override;
    std::string GetString(const std::string& settingName,
                          const std::string& defaultValue) const override;
    void SetString(const std::string& settingName, const std::string& value) override;
};

}  // namespace LoomkitRuntime

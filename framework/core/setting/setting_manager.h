/*
 * Joins the module life cycle to the settings interface, with a borrowed helper doing the storage.
 * A helper has to be set before any setting is read or written, and must be detached before it is
 * destroyed, because Shutdown still calls it.
 */
#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/setting/i_setting_manager.h"

namespace Loomkit {

class SettingManager final : public LoomkitModule, public ISettingManager {
public:
    void SetSettingHelper(ISettingHelper* settingHelper) override;
    void DetachSettingHelper(const ISettingHelper* settingHelper) override;

    int Count() const override;
    bool Load() override;
    bool Save() override;
    std::vector<std::string> GetAllSettingNames() override;
    bool HasSetting(const std::string& settingName) const override;
    bool RemoveSetting(const std::string& settingName) override;
    void RemoveAllSettings() override;
    // Default arguments follow the static type of the caller's pointer: they work through
    // SettingManager, while a call through ISettingManager must pass the value itself. The same
    // holds for the other getters.
    bool GetBool(const std::string& settingName, bool defaultValue = false) const override;
    void SetBool(const std::string& settingName, bool value) override;
    int GetInt(const std::string& settingName, int defaultValue = 0) const override;
    void SetInt(const std::string& settingName, int value) override;
    std::int64_t GetLong(const std::string& settingName,
                         std::int64_t defaultValue = 0) const override;
    void SetLong(const std::string& settingName, std::int64_t value) override;
    float GetFloat(const std::string& settingName, float defaultValue = 0) const override;
    void SetFloat(const std::string& settingName, float value) override;
    double GetDouble(const std::string& settingName, double defaultValue = 0) const override;
    void SetDouble(const std::string& settingName, double value) override;
    std::string GetString(const std::string& settingName,
                          const std::string& defaultValue = {}) const override;
    void SetString(const std::string& settingName, const std::string& value) override;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Flushes the store through the helper.
    void Shutdown() override;

private:
    // Returns the attached helper or throws, so callers need no null test.
    ISettingHelper& Helper() const;
    // Like Helper, but throws on an empty name first.
    ISettingHelper& Checked(const std::string& settingName) const;

    // Not owned, so it is never deleted here; null means no helper is attached.
    ISettingHelper* m_SettingHelper = nullptr;
};

}  // namespace Loomkit

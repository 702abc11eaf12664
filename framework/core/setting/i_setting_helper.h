/*
 * Defines typed access to a store of named settings, plus loading, saving and listing it. Reads
 * take a fallback value and writes return nothing, so a caller learns of a failure to persist from
 * Save, not from a setter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Loomkit {

// Where settings live; the setting manager forwards every call to its helper.
class ISettingHelper {
public:
    virtual ~ISettingHelper() = default;

    // -1 when the store cannot tell.
    virtual int Count() const = 0;
    virtual bool Load() = 0;
    // The setting manager also calls this from its shutdown, so a helper still attached then must
    // be alive and able to write.
    virtual bool Save() = 0;
    virtual std::vector<std::string> GetAllSettingNames() = 0;
    virtual bool HasSetting(const std::string& settingName) const = 0;
    // True when the setting was there.
    virtual bool RemoveSetting(const std::string& settingName) = 0;
    virtual void RemoveAllSettings() = 0;

    // Calls that come through the manager never carry an empty name; it throws on those first.
    virtual bool GetBool(const std::string& settingName, bool defaultValue) const = 0;
    virtual void SetBool(const std::string& settingName, bool value) = 0;
    virtual int GetInt(const std::string& settingName, int defaultValue) const = 0;
    virtual void SetInt(const std::string& settingName, int value) = 0;
    // Fixed at 64 bits, since a plain long has just 32 on Windows.
    virtual std::int64_t GetLong(const std::string& settingName,
                                 std::int64_t defaultValue) const = 0;
    virtual void SetLong(const std::string& settingName, std::int64_t value) = 0;
    virtual float GetFloat(const std::string& settingName, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& settingName, float value) = 0;
    virtual double GetDouble(const std::string& settingName, double defaultValue) const = 0;
    virtual void SetDouble(const std::string& settingName, double value) = 0;
    virtual std::string GetString(const std::string& settingName,
                                  const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& settingName, const std::string& value) = 0;
};

}  // namespace Loomkit

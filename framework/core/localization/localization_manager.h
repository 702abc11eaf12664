/*
 * Joins the module life cycle to the localization interface, with one language and one helper
 * pointer as its whole state.
 */
#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/localization/i_localization_manager.h"

namespace Loomkit {

class LocalizationManager final : public LoomkitModule, public ILocalizationManager {
public:
    using ILocalizationManager::GetString;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    Loomkit::Language Language() const override { return m_Language; }
    void Language(Loomkit::Language language) override;
    Loomkit::Language SystemLanguage() const override;
    void SetLocalizationHelper(ILocalizationHelper* localizationHelper) override;
    // Text calls throw after this until another helper is set.
    void ForgetHelper() override { m_LocalizationHelper = nullptr; }
    void LoadData() override;
    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::span<const FormatArg> args) override;

private:
    // Returns a reference or throws, so callers need no null check.
    ILocalizationHelper& RequireHelper() const;

    // The setter refuses this value, so it means that no language has been chosen yet.
    Loomkit::Language m_Language = Loomkit::Language::Unspecified;
    // Not owned: the helper must stay alive until it is replaced, forgotten or dropped by
    // Shutdown.
    ILocalizationHelper* m_LocalizationHelper = nullptr;
};

}  // namespace Loomkit

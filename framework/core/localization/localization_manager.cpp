/*
 * Keeps the chosen language and passes text requests to a helper set from outside.
 * SetLocalizationHelper must come before loading or reading texts, as those calls throw without a
 * helper.
 */
#include "framework/core/localization/localization_manager.h"

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void LocalizationManager::Update(float, float) {}

// Drops the pointer without deleting the helper; m_Language keeps its value.
void LocalizationManager::Shutdown() { m_LocalizationHelper = nullptr; }

void LocalizationManager::Language(Loomkit::Language language) {
    if (language == Loomkit::Language::Unspecified) throw LoomkitException("Language is invalid.");
    // Only stores the choice; this class passes it to the helper when LoadData is called.
    m_Language = language;
}

Loomkit::Language LocalizationManager::SystemLanguage() const {
    if (!m_LocalizationHelper) throw LoomkitException("You must set localization helper first.");
    return m_LocalizationHelper->SystemLanguage();
}

void LocalizationManager::SetLocalizationHelper(ILocalizationHelper* localizationHelper) {
    // Null is refused here; ForgetHelper and Shutdown are the ways to clear the helper.
    if (!localizationHelper) throw LoomkitException("Localization helper is invalid.");
    m_LocalizationHelper = localizationHelper;
}

ILocalizationHelper& LocalizationManager::RequireHelper() const {
    if (!m_LocalizationHelper) throw LoomkitException("Localization helper is invalid.");
    return *m_LocalizationHelper;
}

// The language goes out as it stands, which is Unspecified if none was set before.
void LocalizationManager::LoadData() { RequireHelper().LoadLocalization(m_Language); }

std::string LocalizationManager::GetString(std::string_view key) {
    return RequireHelper().GetString(key);
}

std::string LocalizationManager::GetString(std::string_view key, std::span<const FormatArg> args) {
    return RequireHelper().GetString(key, args);
}

}  // namespace Loomkit

/*
 * Answers text lookups from the engine's localization package and passes each translation,
 * together with its key, to LocalizedString::Compose, which builds the returned string.
 */
#include "framework/runtime/localization/package_localization_helper.h"

#include "engine/localization/localization_package.h"
#include "framework/core/localization/localized_string.h"

namespace LoomkitRuntime {

// For another language neither branch runs, so the package stays on the language it had before.
void PackageLocalizationHelper::LoadLocalization(Loomkit::Language language) {
    if (language == Loomkit::Language::ChineseSimplified)
        engine::LocalizationPackage::SetLanguage("Chinese (Simplified)", "zh-CN");
    else if (language == Loomkit::Language::English)
        engine::LocalizationPackage::SetLanguage("English (United States)", "en-US");
}

// Nothing is cached here: each call asks the package again.
std::string PackageLocalizationHelper::GetString(std::string_view key) {
    return Loomkit::LocalizedString::Compose(key, engine::LocalizationPackage::GetTranslation(key));
}

std::string PackageLocalizationHelper::GetString(std::string_view key,
                                                 std::span<const Loomkit::FormatArg> args) {
    return Loomkit::LocalizedString::Compose(key, engine::LocalizationPackage::GetTranslation(key),
                                             args);
}

}  // namespace LoomkitRuntime

#pragma once

#include "framework/runtime/localization/localization_helper_base.h"

namespace LoomkitRuntime {

// The game's localization helper: texts come from the engine's localization package
// (catalogs "Localization/<code>.json"); only Simplified Chinese and English switch it.
class PackageLocalizationHelper : public LocalizationHelperBase {
public:
    void LoadLocalization(Loomkit::Language language) override;
    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::span<const Loomkit::FormatArg> args) override;
};

}  // namespace LoomkitRuntime

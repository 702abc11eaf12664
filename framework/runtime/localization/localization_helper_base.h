#pragma once

#include "engine/core/behaviour.h"
#include "engine/localization/system_language.h"
#include "framework/core/localization/i_localization_helper.h"
#include "framework/core/localization/language.h"

namespace LoomkitRuntime {

// Base of the scene-side localization helpers: the device language comes from the engine.
class LocalizationHelperBase : public engine::Behaviour, public Loomkit::ILocalizationHelper {
public:
    Loomkit::Language SystemLanguage() const override;

    // Each device language maps to the language of the same name; Chinese (and Simplified)
    // to ChineseSimplified, Portuguese to PortuguesePortugal; Unknown to Unspecified and a
    // device language without a counterpart to English.
    static Loomkit::Language FromSystemLanguage(engine::SystemLanguage language);
};

}  // namespace LoomkitRuntime

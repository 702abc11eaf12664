/*
 * Translates the engine's device language into the framework's Language value. SystemLanguage asks
 * the engine for the current language on every call and passes it to FromSystemLanguage, with
 * nothing cached in between. FromSystemLanguage is a static switch that uses no object state, so
 * it can also be called with a chosen value and no device.
 */
#include "framework/runtime/localization/localization_helper_base.h"

#include "engine/localization/device_language.h"

namespace LoomkitRuntime {

Loomkit::Language LocalizationHelperBase::SystemLanguage() const {
    return FromSystemLanguage(engine::DeviceLanguage::Current());
}

Loomkit::Language LocalizationHelperBase::FromSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    using Loomkit::Language;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out one added later. Until it gets a case, such a value drops out of the switch and gives
    // English.
    switch (language) {
        case SystemLanguage::Afrikaans:
            return Language::Afrikaans;
        case SystemLanguage::Arabic:
            return Language::Arabic;
        case SystemLanguage::Basque:
            return Language::Basque;
        case SystemLanguage::Belarusian:
            return Language::Belarusian;
        case SystemLanguage::Bulgarian:
            return Language::Bulgarian;
        case SystemLanguage::Catalan:
            return Language::Catalan;
        // Both labels share one result, so a device that reports plain Chinese also makes
        // PackageLocalizationHelper load "zh-CN".
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return Language::ChineseSimplified;
        case SystemLanguage::ChineseTraditional:
            return Language::ChineseTraditional;
        case SystemLanguage::Czech:
            return Language::Czech;
        case SystemLanguage::Danish:
            return Language::Danish;
        case SystemLanguage::Dutch:
            return Language::Dutch;
        case SystemLanguage::English:
            return Language::English;
        case SystemLanguage::Estonian:
            return Language::Estonian;
        case SystemLanguage::Faroese:
            return Language::Faroese;
        case SystemLanguage::Finnish:
            return Language::Finnish;
        case SystemLanguage::French:
            return Language::French;
        case SystemLanguage::German:
            return Language::German;
        case SystemLanguage::Greek:
            return Language::Greek;
        case SystemLanguage::Hebrew:
            return Language::Hebrew;
        case SystemLanguage::Hungarian:
            return Language::Hungarian;
        case SystemLanguage::Icelandic:
            return Language::Icelandic;
        case SystemLanguage::Indonesian:
            return Language::Indonesian;
        case SystemLanguage::Italian:
            return Language::Italian;
        case SystemLanguage::Japanese:
            return Language::Japanese;
        case SystemLanguage::Korean:
            return Language::Korean;
        case SystemLanguage::Latvian:
            return Language::Latvian;
        case SystemLanguage::Lithuanian:
            return Language::Lithuanian;
        case SystemLanguage::Norwegian:
            return Language::Norwegian;
        case SystemLanguage::Polish:
            return Language::Polish;
        // The engine value names no country while the result does, so a game that wants another
        // variant has to set the language itself.
        case SystemLanguage::Portuguese:
            return Language::PortuguesePortugal;
        case SystemLanguage::Romanian:
            return Language::Romanian;
        case SystemLanguage::Russian:
            return Language::Russian;
        case SystemLanguage::SerboCroatian:
            return Language::SerboCroatian;
        case SystemLanguage::Slovak:
            return Language::Slovak;
        case SystemLanguage::Slovenian:
            return Language::Slovenian;
        case SystemLanguage::Spanish:
            return Language::Spanish;
        case SystemLanguage::Swedish:
            return Language::Swedish;
        case SystemLanguage::Thai:
            return Language::Thai;
        case SystemLanguage::Turkish:
            return Language::Turkish;
        case SystemLanguage::Ukrainian:
            return Language::Ukrainian;
        case SystemLanguage::Vietnamese:
            return Language::Vietnamese;
        // Kept apart from the English fallback, so that a caller can tell a language that was not
        // detected from one that was detected but has no counterpart.
        case SystemLanguage::Unknown:
            return Language::Unspecified;
        // Listed by name to keep the switch complete; Hindi, for example, breaks out and ends as
        // English.
        case SystemLanguage::Hindi:
        case SystemLanguage::Malay:
            break;
    }
    // Reached by the two cases above and by a value that matches no label.
    return Language::English;
}

}  // namespace LoomkitRuntime

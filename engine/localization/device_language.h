#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/system_language.h"

namespace engine {

// The device language, read from the process locale: LC_ALL, then LC_MESSAGES, then LANG
// (the first one set wins). The --language option, and before it an override, take precedence.
class DeviceLanguage {
public:
    static SystemLanguage Current();
    // A locale or language code ("en", "zh", "zh_TW.UTF-8", "pt-BR"); empty clears the override.
    static void Override(std::string code);
    // Unknown for codes it does not know; the C/POSIX locale counts as English.
    static SystemLanguage FromLocale(std::string_view locale);
    // The locale text Current() reads (the override or the environment), for messages.
    static std::string LocaleText();
};

}  // namespace engine

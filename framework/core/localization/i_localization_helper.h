#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/localization/language.h"
#include "framework/core/utility/format_arg.h"

namespace Loomkit {

// Where localized texts come from: the device language, loading a language's texts, and
// the text of a key (formatted with arguments when given).
class ILocalizationHelper {
public:
    virtual ~ILocalizationHelper() = default;

    virtual Language SystemLanguage() const = 0;
    virtual void LoadLocalization(Language language) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::span<const FormatArg> args) = 0;
};

}  // namespace Loomkit

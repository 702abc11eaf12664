#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/localization/i_localization_helper.h"
#include "framework/core/localization/language.h"
#include "framework/core/utility/format_arg.h"

namespace Loomkit {

// The current language and its texts, through a replaceable helper.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual Loomkit::Language Language() const = 0;
    // Unspecified throws LoomkitException "Language is invalid.".
    virtual void Language(Loomkit::Language language) = 0;
    virtual Loomkit::Language SystemLanguage() const = 0;
    virtual void SetLocalizationHelper(ILocalizationHelper* localizationHelper) = 0;
    // Forgets the helper without touching it: its scene object is going away.
    virtual void ForgetHelper() = 0;
    // Loads the texts of the current language.
    virtual void LoadData() = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::span<const FormatArg> args) = 0;

    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::is_constructible_v<FormatArg, const Args&> && ...)) std::string
        GetString(std::string_view key, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return GetString(key, std::span<const FormatArg>(list));
    }
};

}  // namespace Loomkit

/*
 * Turns the outcome of a text lookup into a string that can be shown: a null text or a
 * LoomkitException thrown while formatting becomes visible text instead of reaching the caller.
 */
#include "framework/core/localization/localized_string.h"

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/utility/utility_text.h"

namespace Loomkit {

std::string LocalizedString::Compose(std::string_view key, const std::string* text) {
    if (!text) return Utility::Text::Format("<NoKey>{0}", key);
    return *text;
}

std::string LocalizedString::Compose(std::string_view key, const std::string* text,
                                     std::span<const FormatArg> args) {
    if (!text) return Utility::Text::Format("<NoKey>{0}", key);
    try {
        return Utility::Text::Format(*text, args);
    } catch (const LoomkitException& failure) {
        // For key K, text "{0}/{1}" and one argument 3, a failed format yields
        // "<Error>K,{0}/{1},3," and then the exception's message.
        std::string shown = "<Error>";
        shown.append(key).append(",").append(*text);
        for (const FormatArg& arg : args) {
            shown += ',';
            Utility::Text::AppendArg(shown, arg, {});
        }
        shown.append(",").append(failure.what());
        return shown;
    }
}

}  // namespace Loomkit

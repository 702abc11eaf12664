#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/utility/format_arg.h"

namespace Loomkit {

// The text shown for a key: the stored text, "<NoKey>" and the key when there is none, or,
// with arguments, the text used as a format; a format that fails shows
// "<Error>" key,format[,argument...],failure.
class LocalizedString {
public:
    static std::string Compose(std::string_view key, const std::string* text);
    static std::string Compose(std::string_view key, const std::string* text,
                               std::span<const FormatArg> args);
};

}  // namespace Loomkit

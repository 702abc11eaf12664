#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/utility/format_arg.h"

namespace Loomkit::Utility {

// Composite formatting: "{index[,alignment][:format]}" placeholders, "{{" and "}}" for braces.
// Numbers follow invariant en-US rules whatever the process locale. A missing format (a
// default-constructed view) or one that cannot be read throws LoomkitException
// "Format is invalid.". Each thread reuses one builder, so a call allocates only its result.
class Text {
public:
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::is_constructible_v<FormatArg, const Args&> && ...)) static std::string
        Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list));
    }
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format) {
        return Format(format, std::span<const FormatArg>());
    }

    // Appends instead of returning; `out` must not be the thread's own builder.
    static void AppendFormat(std::string& out, std::string_view format,
                             std::span<const FormatArg> args);

    // One argument as "{0}" or "{0:format}" shows it.
    static void AppendArg(std::string& out, const FormatArg& arg, std::string_view format);
};

}  // namespace Loomkit::Utility

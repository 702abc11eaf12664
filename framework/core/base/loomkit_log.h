/*
 * Gives callers one family of overloads per severity, all ending in the installed writer's Log.
 * Plain text goes straight to Write, a single non-text value goes through WriteObject, and a
 * format with arguments is packed into an array of FormatArg before Write. A macro stamps out the
 * family so that the levels behave alike.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/base/loomkit_log_level.h"
#include "framework/core/utility/format_arg.h"
#include "framework/core/utility/utility_text.h"

namespace Loomkit {

// The framework's log facade. Nothing is written until a writer is installed; the format
// overloads run Utility::Text::Format first (only when a writer is installed).
class LoomkitLog {
public:
    class ILogHelper {
    public:
        virtual ~ILogHelper() = default;
        // The view may point at a string local to the calling Write or WriteObject, so a writer
        // that keeps the message must copy it.
        virtual void Log(LoomkitLogLevel level, std::string_view message) = 0;
    };

    // Takes ownership; nullptr removes the writer.
    static void SetLogHelper(std::unique_ptr<ILogHelper> logHelper);
    // Borrowed pointer, null when no writer is installed; it lasts until the next SetLogHelper.
    static ILogHelper* GetLogHelper();

    static void Write(LoomkitLogLevel level, std::string_view message);
    static void Write(LoomkitLogLevel level, std::string_view format,
                      std::span<const FormatArg> args);

// Name serves both as the method name and as the LoomkitLogLevel enumerator, so the two spellings
// must match. The const char* overload turns null into an empty message, and without it a plain C
// string would convert equally well to string_view and std::string and be ambiguous. The
// single-value template excludes whatever converts to string_view, so literals stay on the text
// path. The variadic overload checks for a writer before wrapping its arguments; its array lives
// on the stack until Write returns, which is long enough for the span.
#define LOOMKIT_LOG_LEVEL_OVERLOADS(Name)                                                 \
    static void Name(std::string_view message) { Write(LoomkitLogLevel::Name, message); } \
    static void Name(const char* message) {                                               \
        Write(LoomkitLogLevel::Name, std::string_view(message ? message : ""));           \
    }                                                                                     \
    static void Name(const std::string& message) {                                        \
        Write(LoomkitLogLevel::Name, std::string_view(message));                          \
    }                                                                                     \
    template <class T>                                                                    \
    requires(!std::is_convertible_v<const T&, std::string_view> &&                        \
             std::is_constructible_v<FormatArg, const T&>) static void                    \
    Name(const T& message) {                                                              \
        WriteObject(LoomkitLogLevel::Name, FormatArg(message));                           \
    }                                                                                     \
    template <class... Args>                                                              \
    requires(sizeof...(Args) > 0 &&                                                       \
             (std::is_constructible_v<FormatArg, const Args&> && ...)) static void        \
    Name(std::string_view format, const Args&... args) {                                  \
        if (!GetLogHelper()) return;                                                      \
        const FormatArg list[] = {FormatArg(args)...};                                    \
        Write(LoomkitLogLevel::Name, format, std::span<const FormatArg>(list));           \
    }                                                                                     \
    static void Name(std::string_view format, std::span<const FormatArg> args) {          \
        Write(LoomkitLogLevel::Name, format, args);                                       \
    }

    // Each line expands to the whole overload set; a new level needs an enumerator and a line
    // here.
    LOOMKIT_LOG_LEVEL_OVERLOADS(Debug)
    LOOMKIT_LOG_LEVEL_OVERLOADS(Info)
    LOOMKIT_LOG_LEVEL_OVERLOADS(Warning)
    LOOMKIT_LOG_LEVEL_OVERLOADS(Error)
    LOOMKIT_LOG_LEVEL_OVERLOADS(Fatal)
#undef LOOMKIT_LOG_LEVEL_OVERLOADS

private:
    // Reached from the single-value overloads; the value is turned into text without a format
    // string.
    static void WriteObject(LoomkitLogLevel level, const FormatArg& message);
};

}  // namespace Loomkit

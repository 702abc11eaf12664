#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kivrano {

using EventValue = std::variant<std::string, std::int64_t, double, bool>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// Where the desktop stand-ins of the outside services deliver what the game sends: one JSON
// object a line, {"t": <UTC ms>, "service": ..., "event": ..., "params": {...}}, to the file
// given with --analytics. Nothing is written while no file is open.
class EventSink {
public:
    static constexpr const char* Analytics = "analytics";
    static constexpr const char* Social = "social";
    static constexpr const char* Attribution = "attribution";

    // Truncates path; throws std::runtime_error naming it when it cannot be written.
    static void Open(const std::string& path);
    static void Close();
    static bool IsOpen();
    static const std::string& Path();

    static void Write(std::string_view service, std::string_view event,
                      const EventParams& params = {});
    // A value as text inside an event name: numbers in their shortest form, "True"/"False".
    static std::string Text(const EventValue& value);
    static std::string Line(std::int64_t utcMilliseconds, std::string_view service,
                            std::string_view event, const EventParams& params);
    // Line, appended to out.
    static void AppendLine(std::string& out, std::int64_t utcMilliseconds,
                           std::string_view service, std::string_view event,
                           const EventParams& params);
};

}  // namespace Kivrano

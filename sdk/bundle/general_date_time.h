#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kivrano {

// The en-US general date-time text of UTC ticks, "3/7/2024 12:00:00 AM", and back.
class GeneralDateTime {
public:
    static std::string Format(std::int64_t ticks);
    // False for text that is not such a date and time.
    static bool TryParse(std::string_view text, std::int64_t& ticks);
};

}  // namespace Kivrano

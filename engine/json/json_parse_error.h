#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Text that is not JSON, or a JSON file that cannot be read; the message names the source.
class JsonParseError : public std::runtime_error {
public:
    explicit JsonParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>

namespace LoomkitRuntime {

// A table row that does not fit its row class; the message names the file, the row index
// and the field.
class DataRowError : public std::runtime_error {
public:
    explicit DataRowError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace LoomkitRuntime

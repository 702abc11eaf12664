#pragma once

#include <stdexcept>
#include <string>

namespace Loomkit {

// The framework's exception: thrown on contract violations with a fixed English message.
class LoomkitException : public std::runtime_error {
public:
    LoomkitException();
    explicit LoomkitException(const std::string& message);
};

}  // namespace Loomkit

/*
 * Hands the text to std::runtime_error, which keeps its own copy for what().
 */
#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

LoomkitException::LoomkitException() : std::runtime_error("") {}

LoomkitException::LoomkitException(const std::string& message) : std::runtime_error(message) {}

}  // namespace Loomkit

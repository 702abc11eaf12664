/*
 * Orders the log levels by number: a higher one lets more through.
 */
#pragma once

namespace Kivrano {

enum class KivLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

}  // namespace Kivrano

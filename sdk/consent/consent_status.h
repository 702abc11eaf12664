#pragma once

#include <string>

namespace Kivrano {

// The consent SDK's status values.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The player's answer to the consent dialog.
enum class ConsentChoice { None = 0, Accept = 1, Decline = 2 };

struct ConsentFormError {
    std::string Message;
};

}  // namespace Kivrano

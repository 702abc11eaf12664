#pragma once

namespace Kivrano {

// The ad formats the handler keeps loaded; the value indexes the handler's load gates.
enum class RequestType { Inter = 0, Reward = 1, Banner = 2 };

}  // namespace Kivrano

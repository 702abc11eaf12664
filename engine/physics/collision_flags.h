#pragma once

namespace engine {

// Where a character controller's last move touched something.
enum CollisionFlags : int {
    CollisionFlagsNone = 0,
    CollisionFlagsSides = 1,
    CollisionFlagsAbove = 2,
    CollisionFlagsBelow = 4,
};

}  // namespace engine

#pragma once

namespace Loomkit {

// How a form animates when it opens and when it closes.
enum class OpenAnimType {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5,
    FromTop = 6,
    FromBottom = 7,
    FromLeft = 8,
    FromRight = 9,
    CustomScale = 10,
};

}  // namespace Loomkit

#pragma once

namespace Kivrano {

// The platform's rating prompt. On the desktop it is the game's own rating dialog
// (UIRatePrompt), which thanks the player and records the stars given.
class KivRateMgr {
public:
    static constexpr const char* RateStarsKey = "KivSDK_RATE_STARS";

    static void ShowRate();
    // Phones open the store page; a desktop has none, so the same dialog is shown.
    static void ShowJumpRate();
};

}  // namespace Kivrano

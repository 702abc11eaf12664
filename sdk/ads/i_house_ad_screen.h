#pragma once

namespace Kivrano {

class DesktopAdNetwork;

// Where the desktop ad network draws its ads: the full-screen house ad and the banner strip.
// The screen reads what to show from the network every frame and reports the player's
// close and click back to it.
class IHouseAdScreen {
public:
    virtual ~IHouseAdScreen() = default;

    virtual void OpenAd(DesktopAdNetwork& network) = 0;
    virtual void CloseAd() = 0;
    virtual void ShowBanner(DesktopAdNetwork& network) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Kivrano

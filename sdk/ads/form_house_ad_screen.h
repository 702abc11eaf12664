#pragma once

#include "sdk/ads/i_house_ad_screen.h"

namespace Kivrano {

// The house ads drawn as forms of the game's UI: UIHouseAd over everything, UIAdBanner at
// the bottom. Without the form system (before it starts) nothing is drawn.
class FormHouseAdScreen final : public IHouseAdScreen {
public:
    void OpenAd(DesktopAdNetwork& network) override;
    void CloseAd() override;
    void ShowBanner(DesktopAdNetwork& network) override;
    void HideBanner() override;
};

}  // namespace Kivrano

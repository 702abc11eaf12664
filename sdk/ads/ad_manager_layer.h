#pragma once

#include <string>

#include "sdk/bundle/ad_layer.h"

namespace Kivrano {

// The ad layer as the SDK facade reaches it: starts AdManager, passes the consent's ad
// switches on to the ad SDK and hands out every paid impression.
class AdManagerLayer final : public IAdLayer {
public:
    // Installs one into the facade.
    static void Install();

    void Init() override;
    void ApplySwitches(const AdSdkSwitches& switches) override;
    void AddPaidListener(PaidListener listener) override;
    std::string NetworkName() const override;
};

}  // namespace Kivrano

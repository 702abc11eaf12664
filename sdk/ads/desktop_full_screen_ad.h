/*
 * Holds one ad's response and two flags that only ever go from false to true.
 */
#pragma once

#include <memory>

#include "sdk/ads/full_screen_ad.h"

namespace Kivrano {

class DesktopAdNetwork;

// An interstitial or rewarded house ad of the desktop network.
class DesktopFullScreenAd final : public FullScreenAd,
                                  public std::enable_shared_from_this<DesktopFullScreenAd> {
public:
    // Show calls shared_from_this, so the object must be owned by a std::shared_ptr; otherwise
    // that call throws std::bad_weak_ptr.
    DesktopFullScreenAd(DesktopAdNetwork& network, AdFormat format, ResponseInfo response);

    AdFormat Format() const override { return m_Format; }
    bool CanShowAd() const override { return !m_Shown && !m_Destroyed; }
    void Show(std::function<void()> onUserEarnedReward) override;
    void Destroy() override;
    const ResponseInfo* GetResponseInfo() const override;

private:
    // Not owned; the network must still be alive whenever Show is called.
    DesktopAdNetwork* m_Network;
    AdFormat m_Format;
    ResponseInfo m_Response;
    bool m_Shown = false;
    bool m_Destroyed = false;
};

}  // namespace Kivrano

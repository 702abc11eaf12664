/*
 * Hands a show request to the network along with a shared pointer to the ad itself, at most once,
 * and not after Destroy.
 */
#include "sdk/ads/desktop_full_screen_ad.h"

#include <utility>

#include "sdk/ads/desktop_ad_network.h"

namespace Kivrano {

DesktopFullScreenAd::DesktopFullScreenAd(DesktopAdNetwork& network, AdFormat format,
                                         ResponseInfo response)
    : m_Network(&network), m_Format(format), m_Response(std::move(response)) {}

void DesktopFullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    // A destroyed ad returns silently, without the failure that a second show reports.
    if (m_Destroyed) return;
    // An ad is shown once; showing it again fails like any refused show.
    if (std::exchange(m_Shown, true)) {
        m_Network->FailShow(shared_from_this());
        return;
    }
    m_Network->Present(shared_from_this(), std::move(onUserEarnedReward));
}

// Only sets the flag; an ad already handed to the network is not closed here.
void DesktopFullScreenAd::Destroy() { m_Destroyed = true; }

const ResponseInfo* DesktopFullScreenAd::GetResponseInfo() const {
    return m_Destroyed ? nullptr : &m_Response;
}

}  // namespace Kivrano

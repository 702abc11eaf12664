/*
 * Tracks whether a banner is loaded, visible or destroyed, and tells the network about its
 * visibility only when that changes.
 */
#include "sdk/ads/desktop_banner_view.h"

#include <utility>

#include "sdk/ads/desktop_ad_network.h"

namespace Kivrano {

void DesktopBannerView::LoadAd() {
    if (m_Destroyed) return;
    m_Loaded = false;
    m_Network->LoadBanner(shared_from_this());
}

void DesktopBannerView::Loaded(ResponseInfo response) {
    if (m_Destroyed) return;
    m_Response = std::move(response);
    // Set before Show, which ignores a banner that is not loaded.
    m_Loaded = true;
    Show();
    OnBannerAdLoaded.Invoke();
    OnAdPaid.Invoke(m_Network->Revenue(AdFormat::Banner));
}

void DesktopBannerView::Show() {
    if (m_Destroyed || !m_Loaded || m_Visible) return;
    m_Visible = true;
    m_Network->BannerVisible(true);
}

void DesktopBannerView::Hide() {
    if (!m_Visible) return;
    m_Visible = false;
    m_Network->BannerVisible(false);
}

void DesktopBannerView::Destroy() {
    Hide();
    // From here on LoadAd, Show and a late ad from a pending load have no effect.
    m_Destroyed = true;
    m_Loaded = false;
}

float DesktopBannerView::GetHeightInPixels() const { return DesktopAdNetwork::kBannerHeight; }

const ResponseInfo* DesktopBannerView::GetResponseInfo() const {
    return m_Loaded ? &m_Response : nullptr;
}

}  // namespace Kivrano

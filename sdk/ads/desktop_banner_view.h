#pragma once

#include <memory>

#include "sdk/ads/banner_view.h"

namespace Kivrano {

class DesktopAdNetwork;

// The desktop network's banner: a strip at the bottom of the screen while it is shown.
class DesktopBannerView final : public BannerView,
                                public std::enable_shared_from_this<DesktopBannerView> {
public:
    explicit DesktopBannerView(DesktopAdNetwork& network) : m_Network(&network) {}

    void LoadAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() const override;
    const ResponseInfo* GetResponseInfo() const override;

    bool Loaded() const { return m_Loaded; }
    bool Visible() const { return m_Visible; }
    // The network's answer to a load.
    void Loaded(ResponseInfo response);

private:
    DesktopAdNetwork* m_Network;
    ResponseInfo m_Response;
    bool m_Loaded = false;
    bool m_Visible = false;
    bool m_Destroyed = false;
};

}  // namespace Kivrano

/*
 * Connects the strip's button to the network's banner click. The listener is added in OnInit and
 * reads m_Network at click time, so OnOpen and OnClose switch clicks on and off just by setting
 * and clearing that pointer.
 */
#include "sdk/ads/ui_ad_banner.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {

void UIAdBanner::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    auto* strip = GetGameObject()->GetComponentInChildren<engine::Button>(true);
    if (strip == nullptr) return;
    strip->OnClick().AddListener([this] {
        if (m_Network != nullptr) m_Network->ClickBanner();
    });
    if (auto* background = strip->GetGameObject()->GetComponent<engine::Image>())
        background->SetColor(SDKBundle::GetBannerBGColor());
}

void UIAdBanner::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing.
    const auto* network = std::any_cast<DesktopAdNetwork*>(&userData);
    m_Network = network != nullptr ? *network : nullptr;
}

void UIAdBanner::OnClose() {
    m_Network = nullptr;
    UIFormLogic::OnClose();
}

}  // namespace Kivrano

/*
 * Mirrors the network's current ad into two text lines and sends the close press back to it.
 * OnInit looks up the widgets, OnOpen takes the network from the user data, and Refresh polls the
 * shown ad on opening and on each update. OnClose drops the network pointer, after which the form
 * behaves as if no ad were shown.
 */
#include "sdk/ads/ui_house_ad.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/localization/localization_component.h"
#include "sdk/ads/desktop_ad_network.h"

namespace Kivrano {
namespace {

// Gives null when either the path or the component on it is absent, so callers check before use.
template <class T>
T* Find(engine::GameObject* root, const char* path) {
    engine::Transform* child = root->GetTransform()->Find(path);
    return child != nullptr ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void UIHouseAd::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    m_Localization =
        LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::LocalizationComponent>();
    m_CountdownText = Find<engine::Text>(GetGameObject(), "Panel/Countdown");
    m_KindText = Find<engine::Text>(GetGameObject(), "Panel/Kind");
    m_CloseButton = Find<engine::Button>(GetGameObject(), "Panel/btnClose");
    if (m_CloseButton != nullptr) m_CloseButton->OnClick().AddListener([this] { PressClose(); });
}

void UIHouseAd::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    const auto* network = std::any_cast<DesktopAdNetwork*>(&userData);
    m_Network = network != nullptr ? *network : nullptr;
    // Fills the texts at once instead of leaving the last ad's lines up until the first update.
    Refresh();
}

void UIHouseAd::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    Refresh();
}

void UIHouseAd::OnClose() {
    m_Network = nullptr;
    m_Countdown.clear();
    UIFormLogic::OnClose();
}

bool UIHouseAd::CountdownOver() const {
    const DesktopAdNetwork::ShownAd* shown = m_Network != nullptr ? m_Network->Shown() : nullptr;
    return shown == nullptr || shown->Finished();
}

void UIHouseAd::PressClose() {
    // The network closes this form through its screen.
    if (m_Network != nullptr) m_Network->CloseShownAd();
}

std::string UIHouseAd::Text(const char* key, float seconds) const {
    // Rounds up so the line does not reach 0 while time is left: 4.2 seconds reads as 5, 0.3 as 1.
    // Without localization the bare key is returned and the number is dropped.
    const int whole = static_cast<int>(std::ceil(seconds));
    if (m_Localization == nullptr) return key;
    return m_Localization->GetString(key, whole);
}

void UIHouseAd::Refresh() {
    const DesktopAdNetwork::ShownAd* shown = m_Network != nullptr ? m_Network->Shown() : nullptr;
    if (shown == nullptr) {
        m_Countdown.clear();
    } else if (shown->format == AdFormat::Rewarded) {
        // A rewarded ad's line follows rewardEarned, while an interstitial's follows Finished(),
        // the test CountdownOver uses for both.
        m_Countdown = shown->rewardEarned ? Text("HouseAd_RewardEarned")
                                          : Text("HouseAd_RewardIn", shown->Remaining());
    } else {
        m_Countdown =
            shown->Finished() ? Text("HouseAd_Ended") : Text("HouseAd_EndsIn", shown->Remaining());
    }
    if (m_CountdownText != nullptr) m_CountdownText->SetText(m_Countdown);
    // With no ad shown the kind label keeps its last text; only the countdown is emptied.
    if (m_KindText != nullptr && shown != nullptr) {
        std::string kind =
            Text(shown->format == AdFormat::Rewarded ? "HouseAd_Rewarded" : "HouseAd_Interstitial");
        if (!shown->personalized) kind += " · " + Text("HouseAd_NonPersonalised");
        m_KindText->SetText(kind);
    }
}

}  // namespace Kivrano

/*
 * Opens and closes the two ad forms by their type through the UI component, looked up anew on each
 * call.
 */
#include "sdk/ads/form_house_ad_screen.h"

#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/ads/ui_ad_banner.h"
#include "sdk/ads/ui_house_ad.h"

namespace Kivrano {
namespace {

LoomkitRuntime::UIComponent* Forms() {
    return LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
}

}  // namespace

void FormHouseAdScreen::OpenAd(DesktopAdNetwork& network) {
    // The form unpacks its user data with any_cast<DesktopAdNetwork*>, which matches that exact
    // type only; a const pointer would leave it without a network.
    if (auto* forms = Forms()) forms->OpenUIForm<UIHouseAd>(&network, true);
}

void FormHouseAdScreen::CloseAd() {
    if (auto* forms = Forms()) forms->CloseUIForm<UIHouseAd>();
}

void FormHouseAdScreen::ShowBanner(DesktopAdNetwork& network) {
    if (auto* forms = Forms()) forms->OpenUIForm<UIAdBanner>(&network, true);
}

void FormHouseAdScreen::HideBanner() {
    if (auto* forms = Forms()) forms->CloseUIForm<UIAdBanner>();
}

}  // namespace Kivrano

/*
 * Checks in the running game that the ad badge follows the state of the rewarded ad. The harness
 * starts the game first, because the holder is created in its active scene; the badge is then
 * observed without a network, after a simulated one has loaded an ad, and after the holder is
 * switched off and on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_handler.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/ads/desktop_ad_settings.h"
#include "support/salon_harness.h"
#include "ui/widgets/ad_ready_show_component.h"

namespace {

// The offer badge follows the rewarded ad: hidden while none is loaded, shown once one is.
TEST(AdReadyShow, ObjectsShowExactlyWhileARewardedAdIsReady) {
    testsupport::SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    engine::GameObject* holder = engine::GameObject::Create("Offer", *engine::Scene::Active());
    engine::GameObject* badge = engine::GameObject::Create("Badge", holder->GetTransform());
    auto* show = holder->AddComponent<AdReadyShowComponent>();
    show->ADShowList = {badge};
    // Refreshed before a network is installed, so the badge starts out hidden and its later
    // appearance must come from the load.
    show->Refresh();
    EXPECT_FALSE(badge->ActiveSelf()) << "no ad network";

    Kivrano::DesktopAdSettings settings;
    settings.Apply("latency=0.5", "test");
    Kivrano::AdsHandler::Instance()->UseSdk(
        std::make_unique<Kivrano::DesktopAdNetwork>(settings, 1));
    Kivrano::AdManager::Instance()->Init();
    // Told by the load event, not by polling.
    EXPECT_TRUE(salon.RunUntil([badge] { return badge->ActiveSelf(); }, 5.0));

    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(badge->ActiveSelf()) << "checked again when enabled";
}

}  // namespace

/*
 * Ties the SDK layer's classes to the registries that create or fill them, and puts its
 * process-wide state back to a starting point. Register must run before a scene, template or form
 * that needs one of these classes is loaded. ResetState leaves the registrations alone, so it can
 * be called between runs without registering again.
 */
#include "sdk/sdk_types.h"

#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/core/data/data.h"
#include "framework/runtime/entity/holder_fields.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/attribution_mgr.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/ads/ui_ad_banner.h"
#include "sdk/ads/ui_house_ad.h"
#include "sdk/advertising/data_advertising.h"
#include "sdk/analytics/data_buried_event.h"
#include "sdk/analytics/social_events_mgr.h"
#include "sdk/bundle/kiv_co_delegator.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/kiv_sdk_bundle_behaviour.h"
#include "sdk/bundle/kiv_sdk_time.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/consent/consent_mgr.h"
#include "sdk/consent/ui_consent.h"
#include "sdk/rate/ui_rate_prompt.h"
#include "sdk/rate/win_rate_window.h"

void SdkTypes::Register() {
    using engine::Behaviour;
    // The strings are lookup keys, separate from the C++ names: renaming a class does not change
    // them, and changing one breaks the data that uses it.
    engine::TypeRegistry::Register<DataBuriedEvent, Loomkit::Data>("DataBuriedEvent");
    engine::TypeRegistry::Register<DataAdvertising, Loomkit::Data>("DataAdvertising");
    LoomkitRuntime::UIComponent::RegisterForm<Kivrano::UIHouseAd>();
    LoomkitRuntime::UIComponent::RegisterForm<Kivrano::UIAdBanner>();
    // This class also brings ReadFields, which takes its values from the template, and is
    // registered with a short and a qualified name.
    engine::TemplateFields::Register<Kivrano::KivSDKBundleBehaviour, Behaviour>(
        "KivSDKBundleBehaviour", &Kivrano::KivSDKBundleBehaviour::ReadFields,
        "Kivrano::KivSDKBundleBehaviour");
    engine::TypeRegistry::Register<Kivrano::KivCoDelegator, Behaviour>("Kivrano::KivCoDelegator");
    engine::TypeRegistry::Register<Kivrano::KivSDKTime, Behaviour>("Kivrano::KivSDKTime");
    // For these three dialogs it is the bind class that is registered here, not the form class
    // that handles the clicks.
    LoomkitRuntime::HolderFields::Register<UIConsentBind>("UIConsentBind");
    LoomkitRuntime::HolderFields::Register<Win_RateWindowBind>("Win_RateWindowBind");
    LoomkitRuntime::HolderFields::Register<UIRatePromptBind>("UIRatePromptBind");
}

void SdkTypes::ResetState() {
    Kivrano::ConsentMgr::DestroyInstance();
    Kivrano::SocialEventsMgr::DestroyInstance();
    Kivrano::AttributionMgr::DestroyInstance();
    // Null drops the pointer to the SDK given for the last run, so a later run cannot reach it;
    // the settings below are dropped likewise.
    Kivrano::AnalyticsManager::UseSdk(nullptr);
    Kivrano::SDKBundle::SetSettings(nullptr);
    Kivrano::SDKBundle::SetAdSwitches({});
    Kivrano::KivLog::Initialize(Kivrano::KivLogLevel::DEBUG);
}

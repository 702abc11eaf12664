/*
 * Ties a scene object to the localization module. Awake fetches the module and Start builds the
 * helper, puts it below this object, hands it to the module and then sets the language. The
 * header's language, loading and text calls all pass through Manager(), so they need Awake to have
 * run first. OnDestroy works in the reverse direction: helper, module reference, then
 * registration.
 */
#include "framework/runtime/localization/localization_component.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/localization/default_localization_helper.h"
#include "framework/runtime/localization/package_localization_helper.h"
#include "framework/runtime/utility/helper.h"

namespace LoomkitRuntime {

void LocalizationComponent::RegisterHelperTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<LocalizationHelperBase, engine::Behaviour>(
        "LocalizationHelperBase", "LoomkitRuntime::LocalizationHelperBase");
    TypeRegistry::Register<DefaultLocalizationHelper, engine::Behaviour, LocalizationHelperBase>(
        "DefaultLocalizationHelper", "LoomkitRuntime::DefaultLocalizationHelper");
    TypeRegistry::Register<PackageLocalizationHelper, engine::Behaviour, LocalizationHelperBase>(
        "PackageLocalizationHelper", "LoomkitRuntime::PackageLocalizationHelper");
}

LocalizationComponent* LocalizationComponent::Instance() {
    return GameEntry::GetComponent<LocalizationComponent>();
}

void LocalizationComponent::Awake() {
    // The base class registers this object with GameEntry, which is where Instance() looks for it.
    LoomkitComponent::Awake();
    m_LocalizationManager = Loomkit::LoomkitEntry::GetModule<Loomkit::ILocalizationManager>();
    if (!m_LocalizationManager) Log::Fatal("Localization manager is invalid.");
}

// The helper is an object below this one and goes with it. The module may already be shut
// down (the base component can go first), so it is looked up again.
void LocalizationComponent::OnDestroy() {
    if (auto* manager = Loomkit::LoomkitEntry::FindModule<Loomkit::ILocalizationManager>())
        manager->ForgetHelper();
    // Once the reference is empty, Manager() throws instead of returning a module.
    m_LocalizationManager.Reset();
    LoomkitComponent::OnDestroy();
}

Loomkit::ILocalizationManager& LocalizationComponent::Manager() const {
    Loomkit::ILocalizationManager* manager = m_LocalizationManager.Get();
    if (manager == nullptr) throw Loomkit::LoomkitException("Localization manager is invalid.");
    return *manager;
}

void LocalizationComponent::Start() {
    // Both checks come before the helper is made, so a failed start leaves no helper object
    // behind.
    if (!GameEntry::GetComponent<BaseComponent>()) {
        Log::Fatal("Base component is invalid.");
        return;
    }
    if (!GameEntry::GetComponent<EventComponent>()) {
        Log::Fatal("Event component is invalid.");
        return;
    }
    LocalizationHelperBase* helper =
        Helper::CreateHelper(m_LocalizationHelperTypeName, m_CustomLocalizationHelper);
    if (!helper) {
        Log::Error("Can not create localization helper.");
        return;
    }
    Helper::Adopt(helper->GetTransform(), GetTransform(), "Localization Helper");
    // The helper goes in before the language is asked for, because the device language is worked
    // out in LocalizationHelperBase::SystemLanguage. This call is outside the try, so a missing
    // module throws out of Start.
    Manager().SetLocalizationHelper(helper);
    try {
        // An Unknown device language arrives here as Language::Unspecified, the case the catch is
        // for.
        Manager().Language(Manager().SystemLanguage());
    } catch (const Loomkit::LoomkitException& e) {
        // An unknown device language leaves the language unset; loading then falls back.
        Log::Error(e.what());
    }
}

}  // namespace LoomkitRuntime

/*
 * Keeps the scene's localization component reachable through a static pointer and connects it to
 * the localization module. Awake registers the helper types, takes the module and publishes this
 * object; Start then creates the helper, attaches it and sets the device language. Start depends
 * on Awake for both the type names and the module pointer. OnDestroy withdraws the pointer and
 * makes the module forget the helper.
 */
#include "framework/runtime/localization_component.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/loomkit_entry.h"
#include "framework/core/loomkit_exception.h"
#include "framework/runtime/default_localization_helper.h"
#include "framework/runtime/helper.h"
#include "framework/runtime/log.h"
#include "framework/runtime/package_localization_helper.h"

namespace LoomkitRuntime {

namespace {

// Returns a reference to the pointer, so Awake and OnDestroy can assign through it. It is null
// until a component has awoken.
LocalizationComponent*& Current() {
    static LocalizationComponent* current = nullptr;
    return current;
}

}  // namespace

void LocalizationComponent::RegisterHelperTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<LocalizationHelperBase, engine::Behaviour>("LocalizationHelperBase",
                                                                      "LoomkitRuntime::LocalizationHelperBase");
    TypeRegistry::Register<DefaultLocalizationHelper, engine::Behaviour, LocalizationHelperBase>(
        "DefaultLocalizationHelper", "LoomkitRuntime::DefaultLocalizationHelper");
    TypeRegistry::Register<PackageLocalizationHelper, engine::Behaviour, LocalizationHelperBase>(
        "PackageLocalizationHelper", "LoomkitRuntime::PackageLocalizationHelper");
}

LocalizationComponent* LocalizationComponent::Instance() { return Current(); }

void LocalizationComponent::Awake() {
    // Has to come before Start, where CreateHelper is given the helper's type name.
    RegisterHelperTypes();
    m_LocalizationManager = Loomkit::LoomkitEntry::GetModule<Loomkit::ILocalizationManager>();
    if (!m_LocalizationManager) Log::Fatal("Localization manager is invalid.");
    // With several components, the one that awoke last is the one Instance() returns.
    Current() = this;
}

// The helper is an object below this one and goes with it.
void LocalizationComponent::OnDestroy() {
    // If B awoke after A, destroying A leaves the pointer on B.
    if (Current() == this) Current() = nullptr;
    if (m_LocalizationManager) m_LocalizationManager->ForgetHelper();
}

void LocalizationComponent::Start() {
    LocalizationHelperBase* helper = Helper::CreateHelper(m_LocalizationHelperTypeName, m_CustomLocalizationHelper);
    if (!helper) {
        Log::Error("Can not create localization helper.");
        return;
    }
    engine::Transform* transform = helper->GetTransform();
    transform->GetGameObject()->Name("Localization Helper");
    transform->SetParent(GetTransform(), false);
    // Set after the parent, so the helper ends with a local scale of one whatever SetParent did to
    // it.
    transform->LocalScale(engine::Vector3::one());
    // The module needs the helper first, since the helper supplies the device language.
    m_LocalizationManager->SetLocalizationHelper(helper);
    try {
        m_LocalizationManager->Language(m_LocalizationManager->SystemLanguage());
    } catch (const Loomkit::LoomkitException& e) {
        // An unknown device language leaves the language unset; loading then falls back.
        Log::Error(e.what());
    }
}

}  // namespace LoomkitRuntime

/*
 * Connects the setting module to a helper object that lives under this component. Awake finds the
 * module, creates the helper, places it beneath this transform and then hands it over. OnDestroy
 * reverses this while the module still exists, saving first because the helper is about to go.
 */
#include "framework/runtime/components/setting_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/default_setting_helper.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/utility/helper.h"

namespace LoomkitRuntime {

void SettingComponent::Awake() {
    LoomkitComponent::Awake();
    m_SettingManager = Loomkit::LoomkitEntry::GetModule<Loomkit::ISettingManager>();
    if (m_SettingManager == nullptr) {
        Log::Fatal("Setting manager is invalid.");
        return;
    }
    // The helper comes from the configured type name or the custom helper field, both filled in by
    // ReadFields.
    m_SettingHelper = Helper::CreateHelper(m_SettingHelperTypeName, m_CustomSettingHelper);
    if (m_SettingHelper == nullptr) {
        Log::Error("Can not create setting helper.");
        // The module stays set without a helper, so OnDestroy must test for both.
        return;
    }
    Helper::Adopt(m_SettingHelper->GetTransform(), GetTransform(), "Setting Helper");
    m_SettingManager->SetSettingHelper(m_SettingHelper);
}

// The helper goes with this object, so the store is flushed now and the module forgets it;
// when the base component has already shut the modules down there is nothing left to tell.
void SettingComponent::OnDestroy() {
    // Compares with the module registered now before making any call on the stored one, which may
    // already have been shut down. FindModule is used here, where Awake uses GetModule.
    if (Loomkit::LoomkitEntry::FindModule<Loomkit::ISettingManager>() != m_SettingManager)
        m_SettingManager = nullptr;
    if (m_SettingManager != nullptr && m_SettingHelper != nullptr) {
        // Must come before the detach, while the module still has the helper to save through.
        m_SettingManager->Save();
        m_SettingManager->DetachSettingHelper(m_SettingHelper);
        m_SettingHelper = nullptr;
    }
    LoomkitComponent::OnDestroy();
}

void SettingComponent::ReadFields(engine::FieldReader& reader, SettingComponent& component) {
    reader.Field("m_SettingHelperTypeName", component.m_SettingHelperTypeName);
    reader.Field("m_CustomSettingHelper", component.m_CustomSettingHelper);
}

// Throws before Awake has found the module and again after OnDestroy has dropped it because of a
// shutdown.
Loomkit::ISettingManager& SettingComponent::Manager() const {
    if (m_SettingManager == nullptr) {
        throw Loomkit::LoomkitException("Setting manager is invalid.");
    }
    return *m_SettingManager;
}

}  // namespace LoomkitRuntime

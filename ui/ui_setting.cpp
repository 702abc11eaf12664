/*
 * Shows the two saved switches and passes clicks on them to DataSystem. A click does not touch the
 * on and off objects; they follow the saved values, which Watch ties to them on opening.
 */
#include "ui/ui_setting.h"

#include "economy/data_system.h"
#include "engine/core/game_object.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"

void UISetting::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    m_System = LoomkitRuntime::DataComponent::Find<DataSystem>();
    m_Nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
}

void UISetting::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Watch(SoundNode, Bind()->Sound_on, Bind()->Sound_off);
    Watch(VibrationNode, Bind()->Vibration_on, Bind()->Vibration_off);
}

void UISetting::OnClick(const std::string& name, engine::Button* button) {
    if (name == "Btn_vibration") {
        if (m_System != nullptr) m_System->SetVibration();
    } else if (name == "Btn_Sound") {
        if (m_System != nullptr) m_System->SetSound();
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

void UISetting::ShowSwitch(engine::GameObject* on, engine::GameObject* off, bool value) {
    if (on != nullptr) on->SetActive(value);
    if (off != nullptr) off->SetActive(!value);
}

void UISetting::Watch(const char* nodeName, engine::GameObject* on, engine::GameObject* off) {
    Loomkit::IDataNodeManager* nodes = m_Nodes.Get();
    auto* saved =
        nodes != nullptr ? nodes->GetData<LoomkitRuntime::BindableBoolSave>(nodeName) : nullptr;
    // Without a saved value nothing is registered and both objects keep the state they had.
    if (saved == nullptr) return;
    // The lambda copies the two object pointers and needs no access to the form, which is why
    // ShowSwitch is static.
    Register(*saved, [on, off](const bool& value) { ShowSwitch(on, off, value); });
    // The registration covers later changes; this call shows the value as it stands on opening.
    ShowSwitch(on, off, saved->Value());
}

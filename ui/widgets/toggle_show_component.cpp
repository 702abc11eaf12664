/*
 * Ties two lists of objects to the state of a toggle. Start finds the toggle, listens to it and
 * applies its present state; later changes arrive through the listener.
 */
#include "ui/widgets/toggle_show_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"

namespace {

void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects)
        if (object != nullptr) object->SetActive(active);
}

}  // namespace

void ToggleShowComponent::ReadFields(engine::FieldReader& reader, ToggleShowComponent& component) {
    reader.Field("UncheckShowObj", component.UncheckShowObj);
    reader.Field("CheckShowObj", component.CheckShowObj);
}

void ToggleShowComponent::Start() {
    m_toggle = GetComponent<engine::Toggle>();
    if (m_toggle == nullptr) return;
    m_toggle->OnValueChanged().AddListener([this](bool isOn) { Show(isOn); });
    // The listener hears only of later changes, so the present state is applied by hand.
    Show(m_toggle->IsOn());
}

void ToggleShowComponent::OnDestroy() {
    // The listener holds this component's pointer and must not outlive it.
    if (m_toggle != nullptr) m_toggle->OnValueChanged().RemoveAllListeners();
}

void ToggleShowComponent::Show(bool isOn) {
    SetAllActive(UncheckShowObj, !isOn);
    // Applied last, so an object in both lists follows this one.
    SetAllActive(CheckShowObj, isOn);
}

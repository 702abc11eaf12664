/*
 * Keeps a button's enabled state, its inactive overlay and the colour of two cost labels in step.
 * Callers go through interactable, which passes a change to the button and then refreshes the
 * visuals.
 */
#include "ui/widgets/btn_gold_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void BtnGoldComponent::ReadFields(engine::FieldReader& reader, BtnGoldComponent& component) {
    reader.Field("m_button", component.m_button);
    reader.Field("m_unactive", component.m_unactive);
    reader.Field("lb_cost", component.lb_cost);
    reader.Field("lb_cost2", component.lb_cost2);
    reader.Field("NeedChaneglbColor", component.NeedChaneglbColor);
    reader.Field("m_interactableColor", component.m_interactableColor);
    reader.Field("m_unInteractableColor", component.m_unInteractableColor);
}

void BtnGoldComponent::Awake() {
    if (m_button == nullptr) m_button = GetComponent<engine::Button>();
    // Starts from the button's own state, so the comparison in interactable is made against what
    // the button really has.
    if (m_button != nullptr) m_interactable = m_button->Interactable();
}

void BtnGoldComponent::interactable(bool value) {
    // An unchanged value returns early, so overlay and colours are touched only on a real change.
    if (value == m_interactable) return;
    m_interactable = value;
    if (m_button != nullptr) m_button->Interactable(value);
    RefreshButtonInteractable();
}

void BtnGoldComponent::SetMessage(const std::string& text) {
    if (lb_cost != nullptr) lb_cost->SetText(text);
    if (lb_cost2 != nullptr) lb_cost2->SetText(text);
}

void BtnGoldComponent::RefreshButtonInteractable() {
    if (m_unactive != nullptr) m_unactive->SetActive(!m_interactable);
    // Without this flag the labels keep their colours; the overlay still switches.
    if (!NeedChaneglbColor) return;
    const engine::Color color = m_interactable ? m_interactableColor : m_unInteractableColor;
    for (engine::Text* label : {lb_cost, lb_cost2})
        if (label != nullptr) label->SetColor(color);
}

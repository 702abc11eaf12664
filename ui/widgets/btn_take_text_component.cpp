/*
 * Maps a button state to a label colour and a usable flag. SetBtnState stores the state,
 * RefreshState chooses the pair for it, and ShowState colours the label and hands the flag to the
 * base class, which does the greying. The methods that need the label look it up first, so they
 * can be called before Start.
 */
#include "ui/widgets/btn_take_text_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "ui/widgets/custom_label.h"

void BtnTakeTextComponent::ReadFields(engine::FieldReader& reader,
                                      BtnTakeTextComponent& component) {
    BtnTakeInteractableComponent::ReadFields(reader, component);
    reader.Field("ChangeLbColor", component.ChangeLbColor);
    reader.Field("InitTextColor", component.InitTextColor);
    reader.Field("NoEnoughTextColor", component.NoEnoughTextColor);
    reader.Field("MaxTextColor", component.MaxTextColor);
    reader.Field("m_TextTaskImageComponent", component.m_TextTaskImageComponent);
}

void BtnTakeTextComponent::Start() {
    // Paints the base look first: RefreshState stops early without a label, and interactable()
    // does not repaint when the flag stays the same.
    RefreshButtonInteractable();
    FindLabel();
    RefreshState();
}

void BtnTakeTextComponent::FindLabel() {
    // A search that finds nothing is repeated on the next call, so a label added later is still
    // picked up.
    if (m_TextTaskImageComponent == nullptr)
        m_TextTaskImageComponent = GetComponentInChildren<TextTaskImageComponent>(true);
}

void BtnTakeTextComponent::SetBtnState(BtnState state) {
    // The field starts at Init, so a first call with Init does nothing here; Start applies that
    // state.
    if (state == m_BtnState) return;
    m_BtnState = state;
    RefreshState();
}

void BtnTakeTextComponent::RefreshState() {
    FindLabel();
    if (m_TextTaskImageComponent == nullptr) return;
    switch (m_BtnState) {
        case BtnState::Init:
            ShowState(InitTextColor, true);
            break;
        case BtnState::NoEnough:
            ShowState(NoEnoughTextColor, false);
            break;
        case BtnState::Max:
            ShowState(MaxTextColor, false);
            break;
    }
}

void BtnTakeTextComponent::ShowState(engine::Color textColor, bool isInteractable) {
    // ChangeLbColor governs only the colour; the usable flag is set either way.
    if (ChangeLbColor && m_TextTaskImageComponent->lb_Text != nullptr)
        m_TextTaskImageComponent->lb_Text->color(textColor);
    interactable(isInteractable);
}

void BtnTakeTextComponent::ShowImageType(TextTaskImageComponent::ImageType type) {
    FindLabel();
    if (m_TextTaskImageComponent != nullptr) m_TextTaskImageComponent->ShowImageType(type);
}

void BtnTakeTextComponent::SetMessage(const std::string& text) {
    FindLabel();
    if (m_TextTaskImageComponent != nullptr) m_TextTaskImageComponent->SetMessage(text);
}

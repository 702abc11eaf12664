/*
 * Extends the usable flag of the base class to three states. Init is usable, while NoEnough and
 * Max both grey the button and differ only in the label colour.
 */
#pragma once

#include <string>

#include "ui/widgets/btn_take_interactable_component.h"
#include "ui/widgets/text_task_image_component.h"

// A greying button whose label tells why it is greyed: not enough to pay, or at the maximum.
class BtnTakeTextComponent final : public BtnTakeInteractableComponent {
public:
    enum class BtnState { Init = 0, NoEnough = 1, Max = 2 };

    // While this is false the three colours below have no effect.
    bool ChangeLbColor = false;
    engine::Color InitTextColor = engine::Color::white();
    engine::Color NoEnoughTextColor = engine::Color::white();
    engine::Color MaxTextColor = engine::Color::white();
    // Writing this field directly changes nothing on screen until RefreshState runs.
    BtnState m_BtnState = BtnState::Init;
    // Looked up among the children when it is not set; it can stay null.
    TextTaskImageComponent* m_TextTaskImageComponent = nullptr;

    static void ReadFields(engine::FieldReader& reader, BtnTakeTextComponent& component);

    void Start() override;

    void SetBtnState(BtnState state);
    void RefreshState();
    void ShowImageType(TextTaskImageComponent::ImageType type);
    void SetMessage(const std::string& text);

private:
    void FindLabel();
    // Needs m_TextTaskImageComponent to be set, which RefreshState checks before calling.
    void ShowState(engine::Color textColor, bool isInteractable);
};

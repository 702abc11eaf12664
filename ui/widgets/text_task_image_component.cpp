/*
 * Drives a label and the icon beside it. SetMessage passes the text to the label that came from
 * the fields or from Awake, and ShowImageType switches the icon objects; a missing label or icon
 * is skipped.
 */
#include "ui/widgets/text_task_image_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "ui/widgets/custom_label.h"

void TextTaskImageComponent::ReadFields(engine::FieldReader& reader,
                                        TextTaskImageComponent& component) {
    reader.Field("lb_Text", component.lb_Text);
    reader.Field("Gold", component.Gold);
    reader.Field("Diamond", component.Diamond);
    reader.Field("Video", component.Video);
    reader.Field("Other", component.Other);
}

void TextTaskImageComponent::Awake() {
    if (lb_Text == nullptr) lb_Text = GetComponentInChildren<CustomLabel>(true);
}

void TextTaskImageComponent::ShowImageType(ImageType type) {
    const std::pair<engine::GameObject*, ImageType> icons[] = {{Gold, ImageType::Gold},
                                                               {Diamond, ImageType::Diamond},
                                                               {Video, ImageType::Video},
                                                               {Other, ImageType::Other}};
    // Each icon is set on every call, so the one shown before goes off: Video turns Gold, Diamond
    // and Other off. An object used in two slots follows the later slot.
    for (const auto& [icon, iconType] : icons)
        if (icon != nullptr) icon->SetActive(iconType == type);
}

void TextTaskImageComponent::SetMessage(const std::string& text) {
    if (lb_Text != nullptr) lb_Text->text(text);
}

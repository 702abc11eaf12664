/*
 * Places an icon beside a text from the text's preferred width, and can shift the whole object to
 * centre the pair. Awake fills in the rects that were not set; Follow then recomputes the
 * positions on each Update, so a changed text needs no notice.
 */
#include "ui/widgets/follow_text_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void FollowTextComponent::ReadFields(engine::FieldReader& reader, FollowTextComponent& component) {
    reader.Field("space", component.space);
    reader.Field("isCenter", component.isCenter);
    reader.Field("CenterPos", component.CenterPos);
    reader.Field("followNode", component.followNode);
    reader.Field("selfRectTransform", component.selfRectTransform);
    reader.Field("lb_Text", component.lb_Text);
    reader.Field("lb_Tmp", component.lb_Tmp);
}

void FollowTextComponent::Awake() {
    if (selfRectTransform == nullptr) selfRectTransform = GetComponent<engine::RectTransform>();
    if (followNode != nullptr) return;
    engine::Transform* transform = GetGameObject()->GetTransform();
    if (transform->ChildCount() == 0) return;
    followNode = transform->GetChild(0)->GetGameObject()->GetComponent<engine::RectTransform>();
    if (followNode == nullptr) return;
    // Only a node found here gets centred anchors; one given by the fields keeps its own.
    followNode->AnchorMin({0.5f, 0.5f});
    followNode->AnchorMax({0.5f, 0.5f});
}

float FollowTextComponent::TextWidth() const {
    // Needs one of the two texts to be set, which Follow checks first.
    return lb_Text != nullptr ? lb_Text->PreferredWidth() : lb_Tmp->PreferredWidth();
}

void FollowTextComponent::Follow() {
    if (followNode == nullptr || (lb_Text == nullptr && lb_Tmp == nullptr)) return;
    const float iconWidth = followNode->GetRect().width;
    // With centred pivots, an icon 40 wide, a text 100 wide and a space of 10 give x = -80: the
    // icon spans -100 to -60 and the text starts at -50.
    followNode->AnchoredPosition({-(iconWidth + TextWidth()) / 2.f - space, 0.f});
    if (!isCenter || selfRectTransform == nullptr) return;
    const bool iconShown = followNode->GetGameObject()->ActiveSelf();
    // With the same numbers and CenterPos 0 the shift is 25, so the pair spans -75 to 75. A hidden
    // icon takes no room, and the text alone is centred.
    const float x = iconShown ? CenterPos + (iconWidth + space) / 2.f : CenterPos;
    selfRectTransform->AnchoredPosition({x, selfRectTransform->AnchoredPosition().y});
}

/*
 * Each frame picks the first guide marker that is due, shows its text and places an arrow around
 * the player that points at its target. OnOpen collects the markers and starts the label's pulse;
 * OnUpdate runs TakeMarker, then ShowTip and PointArrow, or Hide when no step qualifies. The
 * marker list shrinks as markers lose their data and is filled again at the next opening.
 */
#include "ui/ui_guide_tip.h"

#include "characters/player/client_character_entity.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/utility/set_shown.h"
#include "ui/form_point.h"
#include "ui/widgets/custom_label.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"

using LoomkitRuntime::SetShown;

void UIGuideTip::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    lb = GetComponentInChildren<CustomLabel>(true);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
}

void UIGuideTip::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    if (lb != nullptr) {
        engine::Transform& label = *lb->GetGameObject()->GetTransform();
        // An earlier pulse is stopped and the scale put back to 1 first; otherwise reopening would
        // start the new pulse from a partly enlarged label.
        engine::Tweens::Kill(&label);
        label.LocalScale(engine::Vector3::one());
        // Swings between scale 1 and 1.1 without end, half a second each way. The target is the
        // same transform that is given to Kill here and in OnClose.
        engine::Tweens::Scale(label, PulseScale, PulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true)
            .SetTarget(&label);
        lb->text("");
    }
    m_Player.Reset();
    // Forgetting the last step makes ShowTip write the text again, which is needed because the
    // label was just emptied.
    m_TipEvent = nullptr;
    GuideUIEntityList.clear();
    if (GuideTipMarkers::Collect) GuideTipMarkers::Collect(GuideUIEntityList);
}

void UIGuideTip::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    if (lb != nullptr) engine::Tweens::Kill(lb->GetGameObject()->GetTransform());
    GuideUIEntityList.clear();
    m_Player.Reset();
}

void UIGuideTip::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    GameEventInfo* gameEvent = nullptr;
    IGuideSetInterface* target = nullptr;
    // Only the marker that TakeMarker chose is asked; if its step cannot start, the tip hides and
    // later markers are not tried.
    if (!TakeMarker(gameEvent, target) || !target->CanStartGuide(gameEvent)) {
        Hide();
        return;
    }
    ShowTip(*gameEvent);
    PointArrow(*gameEvent, *target);
}

bool UIGuideTip::TakeMarker(GameEventInfo*& gameEvent, IGuideSetInterface*& target) {
    for (auto it = GuideUIEntityList.begin(); it != GuideUIEntityList.end();) {
        GameEventInfo* markerEvent = nullptr;
        IGuideSetInterface* markerTarget = nullptr;
        // The order matters: an empty Read is not called, and the two pointers are looked at only
        // after a successful read.
        if (!it->Read || !it->Read(markerEvent, markerTarget) || markerEvent == nullptr ||
            markerTarget == nullptr) {
            it = GuideUIEntityList.erase(it);
            continue;
        }
        // A marker that is not due stays in the list, since its step may start in a later frame.
        if (markerEvent->Progress() == GameEventProgress::Start &&
            markerTarget->CanShowGuideTip(markerEvent)) {
            gameEvent = markerEvent;
            target = markerTarget;
            return true;
        }
        ++it;
    }
    return false;
}

std::string UIGuideTip::TipKey(const GameEventInfo& gameEvent) {
    return Loomkit::Utility::Text::Format(GuideTipsr, gameEvent.GameEventName(),
                                          gameEvent.GameEventID());
}

void UIGuideTip::ShowTip(GameEventInfo& gameEvent) {
    if (lb == nullptr) return;
    SetShown(lb->GetGameObject(), true);
    // The text is looked up again only when another step is shown.
    if (&gameEvent == m_TipEvent && gameEvent.GameEventID() == m_TipEventID) return;
    const std::string key = TipKey(gameEvent);
    LoomkitRuntime::LocalizationComponent* localization = m_Texts.Get();
    lb->text(localization != nullptr ? localization->GetString(key) : key);
    m_TipEvent = &gameEvent;
    m_TipEventID = gameEvent.GameEventID();
}

// With the player at (0, 0) and the target at (300, 400), the distance is 500 and the arrow sits
// at (120, 160), 200 units along the way. At a distance of exactly 300 there is no arrow. The
// early return also keeps a zero distance away from the division.
bool UIGuideTip::PlaceArrow(engine::Vector2 player, engine::Vector2 target, engine::Vector2& place,
                            float& angle) {
    const engine::Vector2 e = target - player;
    const float distance = e.Magnitude();
    if (distance <= ArrowShowDistance) return false;
    place = player + e / distance * ArrowRadius;
    angle = FormPoint::AngleTo(player, target);
    return true;
}

void UIGuideTip::PointArrow(GameEventInfo& gameEvent, IGuideSetInterface& target) {
    engine::RectTransform* arrow = Bind()->jiantou;
    auto* form = GetComponent<engine::RectTransform>();
    engine::Transform* player = PlayerTransform();
    if (arrow == nullptr || form == nullptr || player == nullptr) return;
    engine::Vector2 targetPoint;
    engine::Vector2 playerPoint;
    // Both points must be in the form's space before they can be compared; if either conversion
    // fails, the arrow stays as it was.
    if (!FormPoint::FromWorld(*form, target.GetGuideUIPosition(&gameEvent, true), targetPoint) ||
        !FormPoint::FromWorld(*form, player->Position(), playerPoint))
        return;
    engine::Vector2 place;
    float angle = 0.f;
    if (!PlaceArrow(playerPoint, targetPoint, place, angle)) {
        SetShown(arrow->GetGameObject(), false);
        return;
    }
    // The target can veto the arrow even when it is far enough away; the arrow is still turned and
    // moved, so it is in place once allowed.
    SetShown(arrow->GetGameObject(), target.CanShowGuideWorldUI(&gameEvent));
    engine::Transform* arrowTransform = arrow->GetGameObject()->GetTransform();
    arrowTransform->LocalRotation(engine::Quaternion::Euler({0.f, 0.f, angle}));
    arrow->AnchoredPosition(place);
}

void UIGuideTip::Hide() {
    if (lb != nullptr) SetShown(lb->GetGameObject(), false);
    if (Bind()->jiantou != nullptr) SetShown(Bind()->jiantou->GetGameObject(), false);
}

// Returns the remembered transform while m_Player still holds one and looks the character up again
// otherwise. The result is null while there is no character, and PointArrow then leaves the arrow
// alone.
engine::Transform* UIGuideTip::PlayerTransform() {
    if (m_Player.Get() != nullptr) return m_Player.Get();
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    if (auto* player = entities != nullptr ? entities->GetEntity<ClientCharacterEntity>() : nullptr)
        m_Player.Reset(player->GetGameObject()->GetTransform());
    return m_Player.Get();
}

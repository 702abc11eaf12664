/*
 * Plays a toast along one clock: OnOpen stores the text and zeroes m_Clock, then OnUpdate turns
 * the clock into alpha and scale through Eased and Show. The form closes itself after PopTime +
 * HoldTime + PopTime, 2.4 s in all.
 */
#include "ui/ui_message.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/utility/curve.h"
#include "ui/widgets/custom_label.h"

void UIMessage::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    lb_message = GetGameObject()->GetComponentInChildren<CustomLabel>(true);
    bg = GetGameObject()->GetTransform()->Find("bg");
    canvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
}

void UIMessage::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the user data holds another
    // type, even a const char*, so such data counts as an empty text.
    const auto* text = std::any_cast<std::string>(&userData);
    m_Message = text != nullptr ? *text : std::string();
    if (m_Message.empty()) {
        CloseForm();
        return;
    }
    if (lb_message != nullptr) lb_message->text(m_Message);
    m_Clock = 0.f;
    Show(0.f, 0.f);
}

void UIMessage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (IsClosing()) return;
    m_Clock += realElapseSeconds;
    if (m_Clock < PopTime) {
        const float p = Eased(m_Clock);
        Show(p, p);
    } else if (m_Clock < PopTime + HoldTime) {
        Show(1.f, 1.f);
    } else if (m_Clock < PopTime + HoldTime + PopTime) {
        // Only alpha falls here, the scale stays at 1. At 2.3 s Eased gets 0.1, half the phase, so
        // alpha is 0.5.
        Show(1.f - Eased(m_Clock - PopTime - HoldTime), 1.f);
    } else {
        Show(0.f, 1.f);
        CloseForm();
    }
}

float UIMessage::Alpha() const { return canvasGroup != nullptr ? canvasGroup->Alpha() : 1.f; }

float UIMessage::Eased(float elapsed) {
    return Loomkit::Curves::InOutSine::Singleton().Evaluate(
        std::clamp(elapsed / PopTime, 0.f, 1.f));
}

void UIMessage::Show(float alpha, float scale) {
    if (canvasGroup != nullptr) canvasGroup->Alpha(alpha);
    if (bg != nullptr) bg->LocalScale(engine::Vector3(scale, scale, scale));
}

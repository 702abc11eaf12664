#include "ui/ui_message.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

void UIMessage::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    m_Text = GetGameObject()->GetComponentInChildren<engine::Text>(true);
}

void UIMessage::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    const auto* text = std::any_cast<std::string>(&userData);
    m_Message = text != nullptr ? *text : std::string();
    if (m_Text != nullptr) m_Text->SetText(m_Message);
    m_Left = kShowTime;
}

void UIMessage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    m_Left -= realElapseSeconds;
    if (m_Left <= 0.f) CloseForm();
}

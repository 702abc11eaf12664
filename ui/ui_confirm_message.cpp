/*
 * Asks a question from a ConfirmMessage and runs the callback of the chosen answer. The form holds
 * the message from OnOpen until another replaces it or the form closes, and ReleaseMessage hands
 * it back to the pool.
 */
#include "ui/ui_confirm_message.h"

#include <functional>

#include "engine/core/game_object.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/log.h"
#include "ui/confirm_message.h"
#include "ui/widgets/custom_label.h"

void UIConfirmMessage::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when userData is empty or holds
    // another type.
    ConfirmMessage* const* given = std::any_cast<ConfirmMessage*>(&userData);
    ConfirmMessage* message = given != nullptr ? *given : nullptr;
    // A new question while one is showing replaces it; the old one goes back to the pool.
    if (message != m_ConfirmMessage) ReleaseMessage();
    m_ConfirmMessage = message;
    if (m_ConfirmMessage == nullptr) {
        LoomkitRuntime::Log::Error("m_ConfirmMessage is null");
        return;
    }
    if (Bind()->lb_message != nullptr) Bind()->lb_message->text(m_ConfirmMessage->Message);
}

void UIConfirmMessage::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    ReleaseMessage();
}

void UIConfirmMessage::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btnConfirm") {
        Answer(true);
    } else if (name == "btnClose") {
        Answer(false);
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

void UIConfirmMessage::Answer(bool confirmed) {
    // Ignores further clicks once closing has begun, so a question is answered once.
    if (IsClosing()) return;
    std::function<void()> action;
    if (m_ConfirmMessage != nullptr)
        action = confirmed ? m_ConfirmMessage->ConfirmAction : m_ConfirmMessage->CancelAction;
    // The action was copied first because closing releases the message that holds it.
    CloseForm();
    if (action) action();
}

void UIConfirmMessage::ReleaseMessage() {
    if (m_ConfirmMessage == nullptr) return;
    Loomkit::ReferencePool::Release(m_ConfirmMessage);
    m_ConfirmMessage = nullptr;
}

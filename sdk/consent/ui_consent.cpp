/*
 * Hands the clicked consent choice to the callback given at opening, then closes; without a
 * callback of the exact type it just closes.
 */
#include "sdk/consent/ui_consent.h"

#include <utility>

void UIConsent::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    const auto* answer = std::any_cast<UIConsent::AnswerCallback>(&userData);
    m_Answer = answer != nullptr ? *answer : UIConsent::AnswerCallback();
}

void UIConsent::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btnAccept") {
        Answer(Kivrano::ConsentChoice::Accept);
    } else if (name == "btnDecline") {
        Answer(Kivrano::ConsentChoice::Decline);
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

void UIConsent::Answer(Kivrano::ConsentChoice choice) {
    // Emptying the member first keeps a second click from answering twice.
    if (AnswerCallback answer = std::exchange(m_Answer, nullptr)) answer(choice);
    CloseForm();
}

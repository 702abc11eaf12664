#pragma once

#include <any>
#include <string>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

class ConfirmMessage;
class CustomLabel;

class UIConfirmMessageBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    CustomLabel* lb_message = nullptr;
};

// A question with two answers, opened with a ConfirmMessage: "btnConfirm" runs its confirm
// action, "btnClose" its cancel action; either closes the dialog, which gives the message back.
class UIConfirmMessage final
    : public LoomkitRuntime::UIFormLogicBindBehaviour<UIConfirmMessageBind> {
public:
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnClick(const std::string& name, engine::Button* button) override;

    ConfirmMessage* Message() const { return m_ConfirmMessage; }

private:
    void Answer(bool confirmed);
    void ReleaseMessage();

    ConfirmMessage* m_ConfirmMessage = nullptr;
};

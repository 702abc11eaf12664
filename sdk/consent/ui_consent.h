#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "sdk/consent/consent_status.h"

class UIConsentBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// The consent dialog: may the game's partners personalise ads? "btnAccept" and "btnDecline"
// answer through the callback it was opened with and close it.
class UIConsent final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIConsentBind> {
public:
    using AnswerCallback = std::function<void(Kivrano::ConsentChoice)>;
    static constexpr const char* TitleKey = "Consent_Title";

    void OnOpen(const std::any& userData) override;
    void OnClick(const std::string& name, engine::Button* button) override;

private:
    void Answer(Kivrano::ConsentChoice choice);

    AnswerCallback m_Answer;
};

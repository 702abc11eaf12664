#pragma once

#include <any>
#include <string>

#include "engine/routine/routine.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

class UIRatePromptBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// The desktop rating dialog: five stars ("star1" .. "star5") and "btnLater". A star is saved
// as the player's rating and thanked for; "Later" saves 0. Either closes the dialog.
class UIRatePrompt final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIRatePromptBind> {
public:
    static constexpr float ThanksSeconds = 1.f;

    void OnOpen(const std::any& userData) override;
    void OnClick(const std::string& name, engine::Button* button) override;

private:
    void ShowThanks(bool shown);
    engine::Routine CloseAfterThanks();

    bool m_Answered = false;
};

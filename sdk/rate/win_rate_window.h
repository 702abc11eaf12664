#pragma once

#include <string>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

class Win_RateWindowBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// The game's rating form: "btnYes" asks the system module for the store rating, "btnNo"
// closes it.
class Win_RateWindow final : public LoomkitRuntime::UIFormLogicBindBehaviour<Win_RateWindowBind> {
public:
    void OnClick(const std::string& name, engine::Button* button) override;
};

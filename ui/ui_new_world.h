#pragma once

#include <string>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

class UINewWorldBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// Offers the next salon: "btn_Free" opens it and goes there through the transition, whose
// clearing of the scene closes this panel.
class UINewWorld final : public LoomkitRuntime::UIFormLogicBindBehaviour<UINewWorldBind> {
public:
    void OnClick(const std::string& name, engine::Button* button) override;
};

#pragma once

#include <any>
#include <vector>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

class HireOffCardBind;

class UIHireBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// The HR office: three upgrade cards (staff hired, work speed, income) on the salon's HR room
// record, each driven by a HireOffCardChild while the panel is open.
class UIHire final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIHireBind> {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    std::vector<HireOffCardBind*> hireOffCardList;
};

#pragma once

#include "scene/can_level_up_module_child.h"
#include "scene/station_binds.h"
#include "world/cashier_desk_info.h"

class LineUpChild;
class MoneyKuangChild;

// The cashier desk by the door: customers queue along the front wall and pay into its pile.
class CashierDeskEntityChild final
    : public CanLevelUpModuleChild<CashierDeskBind, CashierDeskInfo> {
public:
    static constexpr double PileItemValue = 10.0;

    LineUpChild* CashierLineUp = nullptr;
    MoneyKuangChild* moneyChild = nullptr;
    TriggerComponent* triggerComponent = nullptr;

    void OnShow(const std::any& userData) override;
    void Clear() override;
};

#pragma once

#include <any>
#include <string>

#include "framework/core/data/bindable_property.h"
#include "framework/runtime/components/component_ref.h"
#include "scene/can_level_up_module_child.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/station_binds.h"
#include "world/cashier_desk_info.h"

class LineUpChild;
class MoneyKuangChild;
class UnlockProgressUIChild;
namespace LoomkitRuntime {
class EntityComponent;
}

// The cashier desk by the door: washing and mask customers queue at it, someone works the till
// for a second per customer, the customer pays the desk's level value into its pile and
// leaves. A cashier hired at its hire point works the till from then on.
class CashierDeskEntityChild final : public CanLevelUpModuleChild<CashierDeskBind, CashierDeskInfo>,
                                     public ICanWorkModuleInterface {
public:
    using Base = CanLevelUpModuleChild<CashierDeskBind, CashierDeskInfo>;

    static constexpr double PileItemValue = 10.0;
    // Seconds of till work per payment.
    static constexpr float allWorkTime = 1.f;
    static constexpr int WorkAnimation = 4;
    // The staff entity logic, registered by name by the characters layer.
    static inline std::string CashierLogicName = "HireCharacterEntity";

    LineUpChild* CashierLineUp = nullptr;
    MoneyKuangChild* moneyChild = nullptr;
    TriggerComponent* triggerComponent = nullptr;
    // The hire point while no cashier is hired.
    UnlockProgressUIChild* unlockHireChild = nullptr;
    // A payment has been completed.
    bool CompletePay = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    // Worker side.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return Base::WorkType(); }
    int WorkLevel() override { return 1; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface*) override {}
    // Till work for the customer at the front; past allWorkTime the payment completes.
    void StartWork(float addSec) override;
    void BreakOffWork() override;
    TransformStruct GetWorkStand() override;
    int GetWorkAnimationParameters() override { return WorkAnimation; }

    // Customer side: the customer at the front has reached the till.
    void CustomArrive();
    // Takes the front customer's payment (when it is paying) and frees the till.
    void PayFinish();

    bool CashierHired() const;
    bool CanShowLevelUI() override;
    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

private:
    void AddHirePoint();
    bool CanShowHirePoint() const;
    void OnValueChange_CashierUnlock();
    void SpawnCashier();
    engine::Transform* HirePoint() const;

    Loomkit::BindableProperty<float> m_ReadyWorkTime;
    UnlockDataProgressGood* m_CashierUnlock = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};

#include "scene/cashier_desk_entity_child.h"

#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/money_kuang_child.h"

void CashierDeskEntityChild::OnShow(const std::any& userData) {
    CanLevelUpModuleChild::OnShow(userData);
    if (Bind() == nullptr) return;
    engine::GameObject* desk = Root()->GetGameObject();
    triggerComponent = desk->GetComponentInChildren<TriggerComponent>(true);
    if (triggerComponent != nullptr) triggerComponent->SendTargetView(this);
    if (auto* pile = desk->GetComponentInChildren<MoneyKuangBind>(true))
        moneyChild = AddChildEntity<MoneyKuangChild>(pile->GetTransform(),
                                                     MoneyKuangChild::Setup{PileItemValue, 0.0});
    CashierLineUp = AddChildEntity<LineUpChild>(
        Root(), LineUpData::Create(ConstClassValue::LineUpType::Pay, Bind()->LineupHire));
}

void CashierDeskEntityChild::Clear() {
    if (triggerComponent != nullptr) triggerComponent->SendTargetView(nullptr);
    triggerComponent = nullptr;
    CashierLineUp = nullptr;
    moneyChild = nullptr;
    CanLevelUpModuleChild::Clear();
}

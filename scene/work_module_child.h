#pragma once

#include "engine/core/game_object.h"
#include "framework/core/data/bindable_property.h"
#include "scene/can_level_up_module_child.h"
#include "scene/money_kuang_child.h"
#include "scene/trigger_component.h"
#include "world/transform_struct.h"

// A station serving customers: its worker spot, the customer's stand, its work bar and its
// money pile. WorkLevel and the item value of the pile are the station kind's own.
template <class TBind, class TData>
class WorkModuleChild : public CanLevelUpModuleChild<TBind, TData> {
public:
    Loomkit::BindableProperty<float> ReadyWorkTime;
    MoneyKuangChild* moneyChild = nullptr;

    void OnShow(const std::any& userData) override {
        CanLevelUpModuleChild<TBind, TData>::OnShow(userData);
        ReadyWorkTime.Value(0.f);
        TBind* bind = this->Bind();
        if (bind == nullptr) return;
        if (bind->TouchWork != nullptr) bind->TouchWork->SendTargetView(this);
        this->SetObjectActive(bind->WorkUI, false);
        if (auto* pile =
                this->Root()->GetGameObject()->template GetComponentInChildren<MoneyKuangBind>(
                    true))
            moneyChild = this->template AddChildEntity<MoneyKuangChild>(
                pile->GetTransform(), MoneyKuangChild::Setup{MoneyValue(), 0.0});
    }

    void Clear() override {
        if (this->Bind() != nullptr && this->Bind()->TouchWork != nullptr)
            this->Bind()->TouchWork->SendTargetView(nullptr);
        moneyChild = nullptr;
        ReadyWorkTime.SetValue(0.f);
        ReadyWorkTime.Clear();
        CanLevelUpModuleChild<TBind, TData>::Clear();
    }

    virtual int WorkLevel() const { return 1; }
    // What one item of the station's money pile is worth.
    virtual double MoneyValue() const { return 10.0; }
    // The worker's "WorkType" animation value.
    virtual int GetWorkAnimationParameters() const = 0;

    TransformStruct GetWorkStand() const {
        const TBind* bind = this->Bind();
        if (bind == nullptr || bind->TouchWork == nullptr) return TransformStruct::Zero();
        return TransformStruct(*bind->TouchWork->GetTransform());
    }
    // The customer's point for a stand name: "endPos" the stand itself, "sit"/"lie" its first
    // child, "dance"/"washSit" its second.
    TransformStruct GetCustomerStand(const std::string& standType) const {
        const TBind* bind = this->Bind();
        engine::Transform* stand = bind != nullptr ? bind->CustomStand : nullptr;
        if (stand == nullptr) return TransformStruct::Zero();
        int child = -1;
        if (standType == ConstClassValue::CustomStand_Sit ||
            standType == ConstClassValue::CustomStand_Lie)
            child = 0;
        else if (standType == ConstClassValue::CustomStand_Dance ||
                 standType == ConstClassValue::CustomStand_WashSit)
            child = 1;
        if (child >= 0 && child < stand->ChildCount()) stand = stand->GetChild(child);
        return TransformStruct(*stand);
    }
};

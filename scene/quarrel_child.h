#pragma once

#include "framework/core/data/bindable_property.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"
#include "world/const_class_value.h"

class GameEventInfo;

// The spot beside the washing queue where quarrelling customers are settled.
class QuarrelChild final : public ServicePointChild<QuarrelChildBind> {
public:
    Loomkit::BindableProperty<ConstClassValue::ModuleWorkType> WorkType;
    // The guide event "StopFighting".
    GameEventInfo* StopFightingGameEventInfo = nullptr;

    void OnShow(const std::any& userData) override {
        ServicePointChild::OnShow(userData);
        WorkType.Value(ConstClassValue::ModuleWorkType::Leisure);
        if (Bind() != nullptr && Bind()->WorkUI != nullptr) Bind()->WorkUI->SetActive(false);
    }
    void Clear() override {
        StopFightingGameEventInfo = nullptr;
        WorkType.SetValue(ConstClassValue::ModuleWorkType::Lock);
        WorkType.Clear();
        ServicePointChild::Clear();
    }
};

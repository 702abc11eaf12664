#pragma once

#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "world/const_class_value.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

class TriggerComponent;

// The holder of an ad-reward pickup template: what it offers, the label over it and the
// trigger area the player steps on.
class AdRewardBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    ConstClassValue::AdRewardType AdRewardType = ConstClassValue::AdRewardType::Money;
    // The offer's label: the amount of gold, or what the buff does.
    engine::Text* textTaskImageComponent = nullptr;
    TriggerComponent* TouchWork = nullptr;

    static void ReadFields(engine::FieldReader& reader, AdRewardBind& bind);
};

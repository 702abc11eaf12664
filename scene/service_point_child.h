#pragma once

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/trigger_component.h"

// A service point of the world (shampoo shelf, trash can): the first trigger area under it
// sends to it while it is shown.
template <class TBind>
class ServicePointChild : public LoomkitRuntime::EntityChildViewBindBehaviour<TBind>,
                          public ITriggerTarget {
public:
    TriggerComponent* triggerComponent = nullptr;

    void OnShow(const std::any& userData) override {
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::OnShow(userData);
        if (this->Root() == nullptr) return;
        triggerComponent =
            this->Root()->GetGameObject()->template GetComponentInChildren<TriggerComponent>(true);
        if (triggerComponent != nullptr) triggerComponent->SendTargetView(this);
    }
    void Clear() override {
        if (triggerComponent != nullptr) triggerComponent->SendTargetView(nullptr);
        triggerComponent = nullptr;
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::Clear();
    }
};

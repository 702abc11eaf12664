#pragma once

#include <vector>

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class Button;
}

namespace LoomkitRuntime {

// A holder with clickable parts: the buttons of its object routed to the click handler and
// those that close the form.
class UIBindMonBehaviour : public BindMonBehaviour {
public:
    // Collects the AutoAddListenerButton buttons of this object and its descendants (inactive
    // ones too), leaving out those whose target is another holder.
    void InitButton();

    std::vector<engine::Button*> addCloseBtnListenerList;
    std::vector<engine::Button*> addBtnListenerList;

protected:
    UIBindMonBehaviour() = default;
    UIBindMonBehaviour(const UIBindMonBehaviour& other) = default;
};

}  // namespace LoomkitRuntime

#pragma once

#include <any>
#include <string>

#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "framework/runtime/ui/button_wiring.h"

namespace LoomkitRuntime {

// A child view whose holder's buttons go to OnClick; they are wired on every show and
// unwired when the view goes back to the pool.
template <class TBind>
class EntityChildViewUIBindBehaviour : public EntityChildViewBindBehaviour<TBind> {
public:
    void OnShow(const std::any& userData) override {
        EntityChildViewBindBehaviour<TBind>::OnShow(userData);
        m_WiredHolder = this->m_BindMonBehaviour;
        ButtonWiring::WireHolder(
            this->m_BindMonBehaviour,
            [this](const std::string& name, engine::Button* button) { OnClick(name, button); });
    }
    void Clear() override {
        TBind* holder = m_WiredHolder;
        EntityChildViewBindBehaviour<TBind>::Clear();
        if (holder != nullptr) ButtonWiring::RemoveClicks(holder->addBtnListenerList);
        m_WiredHolder = nullptr;
    }
    virtual void OnClick(const std::string& name, engine::Button* /*button*/) {
        ButtonWiring::UnhandledClick(name);
    }

private:
    TBind* m_WiredHolder = nullptr;
};

}  // namespace LoomkitRuntime

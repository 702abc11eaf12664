/*
 * Extends the bound entity logic so that clicks on the holder's buttons arrive at one virtual
 * method, OnClick, with the button's name.
 */
#pragma once

#include <any>
#include <string>

#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "framework/runtime/ui/button_wiring.h"

namespace LoomkitRuntime {

// An entity logic whose holder's buttons go to OnClick.
template <class TBind>
class EntiyLogicUIBindBehaviour : public EntiyLogicBindBehaviour<TBind> {
public:
    void OnInit(const std::any& userData) override {
        // The base goes first because it finds m_BindMonBehaviour, which the wiring below reads.
        EntiyLogicBindBehaviour<TBind>::OnInit(userData);
        ButtonWiring::WireHolder(
            this->m_BindMonBehaviour,
            [this](const std::string& name, engine::Button* button) { OnClick(name, button); });
    }
    // Overrides should pass names they do not handle back here, so that UnhandledClick still gets
    // them.
    virtual void OnClick(const std::string& name, engine::Button* /*button*/) {
        ButtonWiring::UnhandledClick(name);
    }

protected:
    EntiyLogicUIBindBehaviour() = default;
    EntiyLogicUIBindBehaviour(const EntiyLogicUIBindBehaviour& other) = default;
};

}  // namespace LoomkitRuntime

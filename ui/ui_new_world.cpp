/*
 * Starts the change to the next world when a handler is set; other clicks go to the base.
 */
#include "ui/ui_new_world.h"

#include "ui/world_change.h"

void UINewWorld::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btn_Free") {
        if (WorldChange::ToNextWorld) WorldChange::ToNextWorld();
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

#pragma once

#include "engine/core/game_object.h"
#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace LoomkitRuntime {

// Shows or hides the object; a missing object is left alone.
inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Shows or hides the holder's object; a missing holder is left alone.
inline void SetShown(BindMonBehaviour* bind, bool shown) {
    if (bind != nullptr) SetShown(bind->GetGameObject(), shown);
}

}  // namespace LoomkitRuntime

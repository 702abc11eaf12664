/*
 * Stops its routines and destroys its host object when disabled, after which RoutineStarter builds
 * a new host on demand.
 */
#include "framework/runtime/components/routine_runner.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace LoomkitRuntime {

void RoutineRunner::OnDisable() {
    StopAllRoutines();
    engine::Object::Destroy(GetGameObject());
}

}  // namespace LoomkitRuntime

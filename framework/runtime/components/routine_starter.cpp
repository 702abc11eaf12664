/*
 * Starts routines on one shared host object, reusing its runner while that is alive and enabled
 * and building a new host otherwise. The host is remembered in a function-local static.
 */
#include "framework/runtime/components/routine_starter.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/runtime/components/routine_runner.h"

namespace LoomkitRuntime {

namespace {

// The id is kept beside the pointer so that liveness can be checked without trusting an address
// whose object may be gone.
struct Host {
    engine::GameObject* object = nullptr;
    int id = 0;
};

Host& CurrentHost() {
    static Host host;
    return host;
}

}  // namespace

RoutineRunner* RoutineStarter::Runner() {
    const Host& host = CurrentHost();
    if (!engine::Object::IsAlive(host.object, host.id)) return nullptr;
    RoutineRunner* runner = host.object->GetComponent<RoutineRunner>();
    // A disabled runner counts as none, because it has stopped its routines and asked for its
    // object's destruction.
    return runner && runner->IsActiveAndEnabled() ? runner : nullptr;
}

RoutineRunner* RoutineStarter::EnsureRunner() {
    if (RoutineRunner* runner = Runner()) return runner;
    Host& host = CurrentHost();
    // Overwrites the old record; a disabled former host destroys itself.
    host.object = engine::GameObject::Create("RoutineHost");
    host.id = host.object->GetInstanceID();
    return host.object->GetOrAddComponent<RoutineRunner>();
}

engine::RoutineHandle RoutineStarter::Start(engine::Routine routine) {
    return EnsureRunner()->StartRoutine(std::move(routine));
}

}  // namespace LoomkitRuntime

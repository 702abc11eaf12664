#pragma once

#include "engine/routine/routine.h"

namespace LoomkitRuntime {

class RoutineRunner;

// Runs routines that must not depend on their caller's object staying active, on a shared
// "RoutineHost" object made on first use (and made again after it is gone).
class RoutineStarter {
public:
    static engine::RoutineHandle Start(engine::Routine routine);
    // The runner in use, or nullptr when there is none.
    static RoutineRunner* Runner();

private:
    static RoutineRunner* EnsureRunner();
};

}  // namespace LoomkitRuntime

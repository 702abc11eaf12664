#pragma once

#include "engine/routine/routine.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Behaviour;

// Runs the routines and delayed calls of every behaviour: the Routines phase resumes what is
// due after Update, the end-of-frame pass resumes WaitForEndOfFrame. A routine ends with its
// behaviour (disabled, deactivated or destroyed) or when stopped by handle; an exception
// thrown inside one is logged and ends it.
class RoutineScheduler {
public:
    // Runs routine at once up to its first wait.
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Behaviour& owner);
    static bool IsRunning(RoutineHandle handle);

    static void Invoke(Behaviour& owner, std::function<void()> call, float delay, float repeatRate);
    static void CancelInvokes(const Behaviour& owner);
    static bool IsInvoking(const Behaviour& owner);

    // Called after a routine ended by an exception has been logged, with the logged text.
    static void OnError(std::function<void(const std::string&)> callback);

    static void RunFrame();
    static void RunEndOfFrame();
    static std::size_t Count();
    // Ends every routine and call (shutdown, tests).
    static void Clear();
};

}  // namespace engine

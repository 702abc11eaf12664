/*
 * Runs routines on this behaviour and remembers the latest running handle under each name.
 */
#include "sdk/bundle/kiv_co_delegator.h"

#include <utility>

namespace Kivrano {

engine::RoutineHandle KivCoDelegator::RunRoutine(engine::Routine routine, const std::string& name) {
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that is already over when StartRoutine returns is not recorded, so an earlier
    // handle under that name stays.
    if (!name.empty() && handle.IsRunning()) m_Named[name] = handle;
    return handle;
}

void KivCoDelegator::StopRoutine(engine::RoutineHandle handle) {
    if (handle) engine::Behaviour::StopRoutine(handle);
}

void KivCoDelegator::StopRoutine(const std::string& name) {
    const auto found = m_Named.find(name);
    if (found == m_Named.end()) return;
    StopRoutine(found->second);
    m_Named.erase(found);
}

}  // namespace Kivrano

#pragma once

#include <string>
#include <unordered_map>

#include "engine/routine/routine.h"
#include "sdk/bundle/singleton_behaviour.h"

namespace Kivrano {

// The SDK layer's routine runner: routines of objects that are not behaviours (the ad
// loaders, the consent service) run on its persistent object.
class KivCoDelegator final : public SingletonBehaviour<KivCoDelegator> {
public:
    // A named routine replaces nothing: stopping by name ends the last one started under it.
    engine::RoutineHandle RunRoutine(engine::Routine routine, const std::string& name = {});
    void StopRoutine(engine::RoutineHandle handle);
    void StopRoutine(const std::string& name);

private:
    std::unordered_map<std::string, engine::RoutineHandle> m_Named;
};

}  // namespace Kivrano

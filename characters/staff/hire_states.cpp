#include "characters/staff/hire_states.h"

#include "framework/core/pool/reference_pool.h"

namespace HireCharacter {

std::vector<Loomkit::FsmState<HireCharacterEntity>*> CreateStates() {
    using Loomkit::ReferencePool;
    return {ReferencePool::Acquire<InitState>(), ReferencePool::Acquire<CollectMoneyState>(),
            ReferencePool::Acquire<GoWorkState>(), ReferencePool::Acquire<StarWorkState>()};
}

}  // namespace HireCharacter

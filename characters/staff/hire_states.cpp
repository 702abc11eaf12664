#include "characters/staff/hire_states.h"

#include "framework/core/pool/reference_pool.h"

namespace HireCharacter {

namespace {

template <class... TStates>
std::vector<Loomkit::FsmState<HireCharacterEntity>*> Acquire() {
    return {Loomkit::ReferencePool::Acquire<TStates>()...};
}

}  // namespace

std::vector<Loomkit::FsmState<HireCharacterEntity>*> CreateStates() {
    return Acquire<InitState, CollectMoneyState, GoWorkState, StarWorkState, GoGetSharmpooState,
                   GoPutOutSharmpooState, PutOutSharmpooState, GetSharmpooState, GoRubiishState,
                   PutOutRubbishState>();
}

}  // namespace HireCharacter

/*
 * Fills a staff member's machine with one pooled object for each state type.
 */
#include "characters/staff/hire_states.h"

#include "framework/core/pool/reference_pool.h"

namespace HireCharacter {

namespace {

template <class... TStates>
void Acquire(std::vector<Loomkit::FsmState<HireCharacterEntity>*>& states) {
    // The pack expands inside braces, so the states are acquired and listed from left to right, in
    // the order of the type arguments.
    states = {Loomkit::ReferencePool::Acquire<TStates>()...};
}

}  // namespace

void CreateStates(std::vector<Loomkit::FsmState<HireCharacterEntity>*>& states) {
    Acquire<InitState, CollectMoneyState, GoWorkState, StarWorkState, GoGetSharmpooState,
                   GoPutOutSharmpooState, PutOutSharmpooState, GetSharmpooState, GoRubiishState,
                   PutOutRubbishState>(states);
}

}  // namespace HireCharacter

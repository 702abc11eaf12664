/*
 * Fills a list with one pooled instance of each customer state, which CustomEntity passes to its
 * machine as the factory; a state missing from the list does not exist for the machine.
 */
#include "characters/custom/custom_states.h"

#include "framework/core/pool/reference_pool.h"

namespace Customer {

namespace {

template <class... TStates>
void Acquire(std::vector<Loomkit::FsmState<CustomEntity>*>& states) {
    // The pack expands inside braces, so the states are acquired from left to right and assigned
    // in that order.
    states = {Loomkit::ReferencePool::Acquire<TStates>()...};
}

}  // namespace

void CreateStates(std::vector<Loomkit::FsmState<CustomEntity>*>& states) {
    Acquire<InitState, GoLineState, WaitLineState, FindWashHairState, GoWashHairState,
                   WaitWashHairState, FindCutHairState, GoCutHariState, WaitCutHairState,
                   ShowCutAfterHairState, FindMaskState, GoMaskState, ShowSleepState, SleepUpState,
                   WaitMaskState, GoCashierDeskState, PaymentState, GoQuarelState, StartQuarelState,
                   LeaveState, BeQuarelState>(states);
}

}  // namespace Customer

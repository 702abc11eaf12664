#include "characters/custom/custom_states.h"

#include "framework/core/pool/reference_pool.h"

namespace Customer {

namespace {

template <class... TStates>
std::vector<Loomkit::FsmState<CustomEntity>*> Acquire() {
    return {Loomkit::ReferencePool::Acquire<TStates>()...};
}

}  // namespace

std::vector<Loomkit::FsmState<CustomEntity>*> CreateStates() {
    return Acquire<InitState, GoLineState, WaitLineState, FindWashHairState, GoWashHairState,
                   WaitWashHairState, FindCutHairState, GoCutHariState, WaitCutHairState,
                   ShowCutAfterHairState, FindMaskState, GoMaskState, ShowSleepState, SleepUpState,
                   WaitMaskState, GoCashierDeskState, PaymentState, GoQuarelState, StartQuarelState,
                   LeaveState, BeQuarelState>();
}

}  // namespace Customer

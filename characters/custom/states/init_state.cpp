/*
 * Routes a new customer in two steps. OnEnter either stores a module for it or puts it in a queue,
 * depending on its kind. OnUpdate looks at which of the two happened and picks the matching
 * walking state.
 */
#include "characters/custom/states/init_state.h"

#include "characters/custom/custom_states.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/log.h"
#include "scene/spawn_data.h"
#include "scene/world_entity.h"

namespace Customer {

using CustomerType = ConstClassValue::CustomerType;

void InitState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    if (world == nullptr) return;
    switch (Owner()->GetCustomType()) {
        case CustomerType::WashHair:
            // A quarrelling customer gets the quarrel spot stored and skips the queue. Other
            // washing customers join the queue without a look for a free station.
            if (Owner()->IsQuarel())
                SetPlayModule(world->GetLeiSureModule<QuarrelChild>());
            else if (world->WashHairLineUp != nullptr)
                JoinLine(world->WashHairLineUp);
            return;
        case CustomerType::Vip:
            if (auto* room = world->GetLeiSureModule<VipCutHairEntityChild>()) Reserve(room);
            return;
        case CustomerType::Mask:
            // A free mask station is reserved at once, leading to GoMaskState; with none free the
            // customer queues, leading to GoLineState.
            if (auto* free = world->GetLeiSureModule<MaskEntityChild>())
                Reserve(free);
            else if (world->MaskLineUp != nullptr)
                JoinLine(world->MaskLineUp);
            return;
    }
    // Each case above returns, so just a kind without a case gets here.
    ReportKind();
}

void InitState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // The queue is tested first, so a customer with a line index goes to its place whatever its
    // kind.
    if (HasLineIndex()) {
        ChangeState<GoLineState>(machine);
        return;
    }
    // Neither queued nor given a module: stay in this state.
    if (PlayModule() == nullptr) return;
    switch (Owner()->GetCustomType()) {
        case CustomerType::WashHair:
            if (Owner()->IsQuarel())
                ChangeState<GoQuarelState>(machine);
            else
                ChangeState<GoWashHairState>(machine);
            return;
        case CustomerType::Vip:
            ChangeState<GoCutHariState>(machine);
            return;
        case CustomerType::Mask:
            ChangeState<GoMaskState>(machine);
            return;
    }
    ReportKind();
}

void InitState::ReportKind() const {
    LoomkitRuntime::Log::Error(Loomkit::Utility::Text::Format(
        "CustomType:{0} is not deal", static_cast<int>(Owner()->GetCustomType())));
}

}  // namespace Customer

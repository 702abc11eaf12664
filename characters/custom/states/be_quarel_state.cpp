/*
 * Plays the arguing of a customer caught up in someone else's quarrel. OnEnter looks up the spot
 * and turns the customer, and StartArguing sets the pose and face. OnUpdate then polls the spot;
 * once it reads Leisure, the customer's queue place is stored and GoLineState takes over.
 */
#include "characters/custom/states/be_quarel_state.h"

#include "characters/custom/custom_states.h"
#include "characters/custom/customer_registry.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "scene/line_up_child.h"
#include "scene/world_entity.h"

namespace Customer {

void BeQuarelState::Clear() {
    m_Spot = nullptr;
    SubscriberBase::Clear();
}

void BeQuarelState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Spot = world != nullptr ? world->GetLeiSureModule<QuarrelChild>() : nullptr;
    const CustomEntity* quarreller = CustomerRegistry::Instance().QuarrellingCustomer();
    // With nobody registered to turn to, arguing starts at once instead of after the turn.
    if (quarreller == nullptr) {
        StartArguing();
        return;
    }
    engine::Tweens::LookAt(*Owner()->CachedTransform(), quarreller->CachedTransform()->Position(),
                           ConstClassValue::TurnRoundTime)
        .OnComplete([this] { StartArguing(); });
}

void BeQuarelState::StartArguing() {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsQuarel, true);
    Owner()->ShowAngryFace();
}

void BeQuarelState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    // A null spot does not hold the customer: it goes back to the line on the first update.
    if (m_Spot != nullptr && QuarrelWorkType(*m_Spot) != ConstClassValue::ModuleWorkType::Leisure)
        return;
    if (LineUpChild* queue = LineType()) {
        // Refresh before reading the index, because GoLineState picks its target from the value
        // stored here.
        queue->RefreshLine();
        SetLineIndex(queue->GetLineupIndex(Owner()));
    }
    Owner()->HideAngryFace();
    ChangeState<GoLineState>(machine);
}

void BeQuarelState::OnLeave(IFsm* machine, bool isShutdown) {
    Owner()->SetBool(ConstClassValue::Aniamtion_IsQuarel, false);
    m_Spot = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

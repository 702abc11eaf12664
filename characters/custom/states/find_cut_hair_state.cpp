/*
 * Bridges two stations: the customer keeps its washing seat while OnUpdate polls for a cutting
 * one. OnEnter takes the washing station into m_WashStation and starts the sit-up and the tip's
 * pulse. When the lookup succeeds, the new station is reserved before the old one is released, and
 * OnLeave undoes the pulse and the pose.
 */
#include "characters/custom/states/find_cut_hair_state.h"

#include "characters/custom/custom_states.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/world_entity.h"

namespace Customer {

namespace {

engine::Transform* TipOf(const CustomEntity& customer) {
    const CharacterBind* bind = customer.Bind();
    return bind != nullptr && bind->WorkUI != nullptr ? bind->WorkUI->GetTransform() : nullptr;
}

}  // namespace

void FindCutHairState::Clear() {
    m_WashStation = nullptr;
    SubscriberBase::Clear();
}

void FindCutHairState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_WashStation = PlayStation();
    // The pointer is taken first; from here on m_WashStation is what this state uses to reach the
    // washing station.
    Remove(ConstClassValue::PlayModule);
    CustomEntity* customer = Owner();
    customer->ShowWorkUI(true);
    customer->ShowTip(true, false);
    if (engine::Transform* tip = TipOf(*customer)) {
        tip->LocalScale(customer->TipScale());
        // From a tip scale of 1 this grows to 1.2 and shrinks back, PulseTime (0.5) each way. The
        // -1 loops it endlessly, so OnLeave has to kill it.
        engine::Tweens::Scale(*tip, customer->TipScale() * PulseScale, PulseTime)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear);
    }
    customer->SetBool(ConstClassValue::Aniamtion_IsSitHair, true);
    if (m_WashStation == nullptr) return;
    const TransformStruct seat =
        m_WashStation->GetCustomerStand(ConstClassValue::CustomStand_WashSit);
    customer->MoveTo(seat.Position, SitUpTime);
    customer->TurnTo(seat.EulerAngles, SitUpTime);
}

void FindCutHairState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    CutHairEntityChild* cut =
        world != nullptr ? world->GetLeiSureModule<CutHairEntityChild>() : nullptr;
    if (cut == nullptr) return;
    Reserve(cut);
    // The sit-up tweens may still be running and would compete with the move below.
    Owner()->StopTweens();
    if (m_WashStation != nullptr) {
        Owner()->MoveToThenTeleport(
            m_WashStation->GetCustomerStand(ConstClassValue::CustomStand_WalkEndPos).Position,
            ConstClassValue::GoStandTime);
        m_WashStation->CustomLeave();
    }
    ChangeState<GoCutHariState>(machine);
}

void FindCutHairState::OnLeave(IFsm* machine, bool isShutdown) {
    CustomEntity* customer = Owner();
    if (engine::Transform* tip = TipOf(*customer)) {
        engine::Tweens::Kill(tip);
        // A killed pulse can stop anywhere between the normal and the enlarged size, so the scale
        // is set back.
        tip->LocalScale(customer->TipScale());
    }
    customer->ShowWorkUI(false);
    customer->SetBool(ConstClassValue::Aniamtion_IsSitHair, false);
    m_WashStation = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace Customer

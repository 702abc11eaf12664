/*
 * Gives the customer states typed access to what they share on the state machine's blackboard: the
 * reserved place, the queue, the place in that queue and the finished flag. Values written through
 * JoinLine, Reserve or a setter outlive a change of state, so a later state can read them without
 * being handed anything. The readers turn a missing entry into nullptr, -1 or false, and callers
 * test that result. The speed and walk check of the walking states are defined here as well.
 */
#include "characters/custom/states/subscriber_base.h"

#include "characters/custom/states/walk_desination_state.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/quarrel_child.h"
#include "world/data_world.h"

namespace Customer {

namespace {

constexpr float kDefaultWalkSpeed = 10.f;

}  // namespace

void SubscriberBase::Clear() {
    // Drops only what the state itself holds; the blackboard entries belong to the machine and are
    // not removed here.
    SubscriberStateBase::Clear();
    world = nullptr;
}

void SubscriberBase::OnInit(IFsm* machine) {
    SubscriberStateBase::OnInit(machine);
    world = machine->Owner()->World();
}

void SubscriberBase::OnEnter(IFsm* machine) {
    SubscriberStateBase::OnEnter(machine);
    // The listener is optional and a state may have no name, so both are tested before the name is
    // dereferenced.
    if (CustomEntity::StateEntered != nullptr && machine->CurrentStateName() != nullptr)
        CustomEntity::StateEntered(*machine->Owner(), *machine->CurrentStateName());
}

LoomkitRuntime::EntityChildView* SubscriberBase::PlayModule() const {
    const auto* place = fsm->GetData<PlaceVariable>(ConstClassValue::PlayModule);
    return place != nullptr ? place->Value() : nullptr;
}

ICutHairInterface* SubscriberBase::PlayStation() const {
    // The cast passes nullptr through, so no reservation and a reserved place of another kind give
    // the same result.
    return dynamic_cast<ICutHairInterface*>(PlayModule());
}

CashierDeskEntityChild* SubscriberBase::CashierDesk() const {
    return dynamic_cast<CashierDeskEntityChild*>(PlayModule());
}

void SubscriberBase::ArriveAtDesk() {
    if (CashierDeskEntityChild* desk = CashierDesk()) desk->CustomArrive();
}

void SubscriberBase::SetPlayModule(LoomkitRuntime::EntityChildView* place) {
    fsm->SetData(ConstClassValue::PlayModule, PlaceVariable::Create(place));
}

LineUpChild* SubscriberBase::LineType() const {
    const auto* queue = fsm->GetData<LineVariable>(ConstClassValue::CustomerLineTypeStr);
    return queue != nullptr ? queue->Value() : nullptr;
}

void SubscriberBase::SetLineType(LineUpChild* queue) {
    fsm->SetData(ConstClassValue::CustomerLineTypeStr, LineVariable::Create(queue));
}

int SubscriberBase::LineIndex() const {
    const auto* index = fsm->GetData<Loomkit::VarInt32>(ConstClassValue::LineUpIndex);
    // WaitLineState::OnEnter treats every place up to 0 as the front, so this -1 counts as the
    // front there.
    return index != nullptr ? index->Value() : -1;
}

// Tells an unset index from a stored one. WaitLineState relies on it to ignore queue changes after
// it has removed the index.
bool SubscriberBase::HasLineIndex() const { return fsm->HasData(ConstClassValue::LineUpIndex); }

void SubscriberBase::SetLineIndex(int index) {
    fsm->SetData(ConstClassValue::LineUpIndex, Loomkit::VarInt32::Create(index));
}

bool SubscriberBase::WorkFinished() const {
    const auto* finish = fsm->GetData<Loomkit::VarBoolean>(ConstClassValue::WorkFinish);
    return finish != nullptr && finish->Value();
}

void SubscriberBase::JoinLine(LineUpChild* queue) {
    // The customer has to be in the queue before its index is asked for. The queue must not be
    // null.
    queue->AddLineup(Owner());
    SetLineIndex(queue->GetLineupIndex(Owner()));
    SetLineType(queue);
}

void SubscriberBase::Reserve(LoomkitRuntime::EntityChildView* station) {
    // A place that is no serving station gets no customer added, yet it is still remembered as the
    // reserved place.
    if (auto* served = dynamic_cast<ICutHairInterface*>(station)) served->AddCustomer(Owner());
    SetPlayModule(station);
}

ConstClassValue::LineUpType SubscriberBase::KindOf(const LineUpChild* queue) {
    return queue != nullptr && queue->Data != nullptr ? queue->Data->LineUpType
                                                      : ConstClassValue::LineUpType::None;
}

ConstClassValue::ModuleWorkType SubscriberBase::QuarrelWorkType(const QuarrelChild& spot) {
    return spot.QuarrelState();
}

float WalkDesinationState::WalkSpeed() const {
    auto* data = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>();
    const DataWorld* dataWorld = data != nullptr ? data->GetData<DataWorld>() : nullptr;
    // Without the data component or the world data the customer still walks, at the default speed
    // of 10.
    return dataWorld != nullptr ? dataWorld->GetCustomMoveSpeed() : kDefaultWalkSpeed;
}

bool WalkDesinationState::CanWalk() const {
    return AnimatorStateIs(*animator, ConstClassValue::Aniamtion_WalkName, "walk vip");
}

}  // namespace Customer

/*
 * Fills the hands of a staff member at the shelf, then hands over to GoPutOutSharmpooState. Entry
 * starts a turn, and nothing is taken until Ready() reports it finished. A withdrawn order leads
 * back to InitState through MissionGone before a bottle is taken.
 */
#include "characters/staff/states/get_sharmpoo_state.h"

#include "characters/staff/states/go_put_out_sharmpoo_state.h"
#include "economy/time_keep_data.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/sharmpoo_provide_child.h"

namespace HireCharacter {

void GetSharmpooState::Clear() {
    ReleaseClock();
    m_Provider = nullptr;
    SubscriberBase::Clear();
}

void GetSharmpooState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    m_Provider = WorldModule<SharmpooProvideChild>();
    if (engine::Transform* area = TriggerNode<SharmpooProvideChild>())
        TurnTo(area->EulerAngles());
    else
        TurnToward(engine::Vector3::zero());
}

void GetSharmpooState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (MissionGone(machine) || !Ready()) return;
    HireCharacterEntity& staff = *machine->Owner();
    // One bottle a frame while a hand is free.
    if (staff.CarriedCount() < HireCharacterEntity::takeItemMaxCount && m_Provider != nullptr &&
        staff.TakeBottle(*m_Provider))
        return;
    // Reached when the hands are full, no shelf exists or TakeBottle returns false. The clock is
    // created once and kept across updates; a bottle taken meanwhile returns early but does not
    // restart the wait.
    if (m_Clock == nullptr) m_Clock = TimeKeepData::Create(kLeaveDelay, true);
    if (m_Clock->Progress() < 1.f) return;
    ReleaseClock();
    ChangeState<GoPutOutSharmpooState>(machine);
}

void GetSharmpooState::OnLeave(IFsm* machine, bool isShutdown) {
    ReleaseClock();
    m_Provider = nullptr;
    if (!isShutdown && mover != nullptr) mover->StopWalk();
    SubscriberBase::OnLeave(machine, isShutdown);
}

// Nulls the pointer after the release, so the calls from OnUpdate, OnLeave and Clear can follow
// one another without giving the clock back twice.
void GetSharmpooState::ReleaseClock() {
    if (m_Clock != nullptr) Loomkit::ReferencePool::Release(m_Clock);
    m_Clock = nullptr;
}

}  // namespace HireCharacter

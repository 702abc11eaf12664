/*
 * Holds one pooled flying reward and turns its state changes into events. Create fills the record
 * and looks up the event manager, which State needs to announce a change.
 */
#include "economy/fly_gold_dat_info.h"

#include "economy/show_fly_gold_state_change_event.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"

FlyGoldDatInfo* FlyGoldDatInfo::Create(int rewardID, float leftTime) {
    auto* info = Loomkit::ReferencePool::Acquire<FlyGoldDatInfo>();
    info->m_RewardID = rewardID;
    info->m_LeftTime = leftTime;
    // Sets the field directly, so the starting state raises no event.
    info->m_State = FlyState::Flying;
    info->m_Events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    return info;
}

void FlyGoldDatInfo::State(FlyState state) {
    // Setting the current state again is ignored and raises no second event.
    if (m_State == state) return;
    m_State = state;
    m_Events->Fire(this, ShowFlyGoldStateChangeEvent::Create(this));
    Loomkit::LoomkitLog::Debug("flygold rewardID:{0} state is change m_State:{1}", m_RewardID,
                               static_cast<int>(m_State));
}

void FlyGoldDatInfo::Clear() {
    // Also bypasses State, so recycling a record announces nothing.
    m_State = FlyState::Init;
    m_RewardID = 0;
    m_LeftTime = 0;
    m_Events = nullptr;
}

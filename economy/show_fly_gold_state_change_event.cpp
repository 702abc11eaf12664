/*
 * Takes an event from the pool and attaches the given reward pointer to it.
 */
#include "economy/show_fly_gold_state_change_event.h"

#include "framework/core/pool/reference_pool.h"

ShowFlyGoldStateChangeEvent* ShowFlyGoldStateChangeEvent::Create(FlyGoldDatInfo* data) {
    auto* e = Loomkit::ReferencePool::Acquire<ShowFlyGoldStateChangeEvent>();
    e->m_Data = data;
    return e;
}

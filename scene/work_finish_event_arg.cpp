/*
 * Takes a pooled event, stamps it with the station kind and queues it; the null check comes before
 * Create, so without an event manager no event is acquired.
 */
#include "scene/work_finish_event_arg.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"

WorkFinishEventArg* WorkFinishEventArg::Create(Station station) {
    auto* e = Loomkit::ReferencePool::Acquire<WorkFinishEventArg>();
    e->m_Station = station;
    return e;
}

void WorkFinishEventArg::Fire(void* sender, Station station) {
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    if (events != nullptr) events->Fire(sender, Create(station));
}

/*
 * Takes a change event from the reference pool and stamps it with the queue type.
 */
#include "scene/lineup_has_change_event.h"

#include "framework/core/pool/reference_pool.h"

LineupHasChangeEvent* LineupHasChangeEvent::Create(ConstClassValue::LineUpType type) {
    auto* e = Loomkit::ReferencePool::Acquire<LineupHasChangeEvent>();
    e->Type = type;
    return e;
}

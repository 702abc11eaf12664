/*
 * Builds touch events from pooled objects, setting both fields on each one before handing it out.
 */
#include "characters/touch/show_touch_event_arg.h"

#include "framework/core/pool/reference_pool.h"

ShowTouchEventArg* ShowTouchEventArg::Create(ScreenTouchType type, engine::Vector3 touchPos) {
    auto* e = Loomkit::ReferencePool::Acquire<ShowTouchEventArg>();
    e->Type = type;
    e->TouchPos = touchPos;
    return e;
}

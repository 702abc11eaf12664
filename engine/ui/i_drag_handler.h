/*
 * Lets a component follow a held pointer, called only when it moves.
 */
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine

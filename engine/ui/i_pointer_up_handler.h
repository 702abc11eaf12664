/*
 * Lets the object that took the press learn of its release.
 */
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine

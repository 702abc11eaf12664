/*
 * Lets a component react as soon as a press lands on it.
 */
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine

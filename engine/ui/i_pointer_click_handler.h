/*
 * Lets a component react once a press and release share its object.
 */
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine

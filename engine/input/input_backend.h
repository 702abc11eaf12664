#pragma once

#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// Where a frame's raw input comes from.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends the events of `frame` to `events`.
    virtual void Collect(int frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine

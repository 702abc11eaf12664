/*
 * Hands over the queued events in push order and empties the queue, whatever the frame number.
 */
#include "engine/input/sdl_input_backend.h"

namespace engine {

void SdlInputBackend::Collect(int, std::vector<InputEvent>& events) {
    events.insert(events.end(), m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
}

}  // namespace engine

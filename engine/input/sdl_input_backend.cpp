#include "engine/input/sdl_input_backend.h"

namespace engine {

void SdlInputBackend::Collect(int, std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine

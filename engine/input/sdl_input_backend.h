#pragma once

#include "engine/input/input_backend.h"

namespace engine {

// Input of the desktop window: the window pushes what SDL reported since the last frame.
class SdlInputBackend final : public InputBackend {
public:
    void Push(const InputEvent& event) { m_Pending.push_back(event); }
    void Collect(int frame, std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> m_Pending;
};

}  // namespace engine

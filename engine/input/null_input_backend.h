#pragma once

#include "engine/input/input_backend.h"

namespace engine {

// No input at all (headless runs without a script).
class NullInputBackend final : public InputBackend {
public:
    void Collect(int, std::vector<InputEvent>&) override {}
};

}  // namespace engine

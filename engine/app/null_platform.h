#pragma once

#include "engine/app/platform.h"

namespace engine {

// No window, no drawing: the headless runs and the tests.
class NullPlatform final : public Platform {
public:
    explicit NullPlatform(WindowSize size = {750, 1334}) : m_Size(size) {}

    bool PollEvents() override { return m_QuitRequested; }
    WindowSize GetWindowSize() const override { return m_Size; }
    bool Screenshot(const std::string& path) override;
    bool Headless() const override { return true; }

    void RequestQuit() { m_QuitRequested = true; }

private:
    WindowSize m_Size;
    bool m_QuitRequested = false;
};

}  // namespace engine

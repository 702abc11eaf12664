#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/services/i_debugger_manager.h"

namespace Loomkit {

// The debugger module (priority -1): holds whether the debug window is shown; the game
// relies on nothing else of it.
class DebuggerManager final : public LoomkitModule, public IDebuggerManager {
public:
    int Priority() const override { return -1; }
    void Update(float, float) override {}
    void Shutdown() override { m_ActiveWindow = false; }

    bool ActiveWindow() const override { return m_ActiveWindow; }
    void ActiveWindow(bool active) override { m_ActiveWindow = active; }

private:
    bool m_ActiveWindow = false;
};

}  // namespace Loomkit

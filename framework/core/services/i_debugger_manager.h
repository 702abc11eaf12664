/*
 * Reads and sets one flag through two overloads of ActiveWindow.
 */
#pragma once

namespace Loomkit {

class IDebuggerManager {
public:
    virtual ~IDebuggerManager() = default;
    virtual bool ActiveWindow() const = 0;
    virtual void ActiveWindow(bool active) = 0;
};

}  // namespace Loomkit

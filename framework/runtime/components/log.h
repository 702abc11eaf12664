#pragma once

#include <utility>

#include "framework/core/base/loomkit_log.h"

namespace LoomkitRuntime {

// The scene-side log facade: Debug writes nothing; the other levels go to LoomkitLog,
// so a Fatal message ends the current operation with a LoomkitException.
class Log {
public:
    template <class... Args>
    static void Debug(Args&&...) {}

    template <class... Args>
    static void Info(Args&&... args) {
        Loomkit::LoomkitLog::Info(std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Warning(Args&&... args) {
        Loomkit::LoomkitLog::Warning(std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Error(Args&&... args) {
        Loomkit::LoomkitLog::Error(std::forward<Args>(args)...);
    }
    template <class... Args>
    static void Fatal(Args&&... args) {
        Loomkit::LoomkitLog::Fatal(std::forward<Args>(args)...);
    }
};

}  // namespace LoomkitRuntime

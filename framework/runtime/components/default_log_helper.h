#pragma once

#include <string_view>

#include "framework/core/base/loomkit_log.h"

namespace LoomkitRuntime {

// Writes framework log lines to the engine's log: Debug in grey (shown when verbose), Info to
// the normal log, Warning and Error to theirs. Fatal (and anything above) raises a
// LoomkitException carrying the message instead.
class DefaultLogHelper final : public Loomkit::LoomkitLog::ILogHelper {
public:
    void Log(Loomkit::LoomkitLogLevel level, std::string_view message) override;
};

}  // namespace LoomkitRuntime

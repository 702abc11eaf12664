/*
 * Routes each framework log line to the engine logger call for its level.
 */
#include "framework/runtime/components/default_log_helper.h"

#include <string>

#include "engine/core/logger.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/utility/utility_text.h"

namespace LoomkitRuntime {

void DefaultLogHelper::Log(Loomkit::LoomkitLogLevel level, std::string_view message) {
    switch (level) {
        case Loomkit::LoomkitLogLevel::Debug:
            // The message is passed as an argument, not as the format, so braces inside it are
            // printed as they are.
            engine::Logger::Debug(
                Loomkit::Utility::Text::Format("<color=#888888>{0}</color>", message));
            return;
        case Loomkit::LoomkitLogLevel::Info:
            engine::Logger::Info(message);
            return;
        case Loomkit::LoomkitLogLevel::Warning:
            engine::Logger::Warning(message);
            return;
        case Loomkit::LoomkitLogLevel::Error:
            engine::Logger::Error(message);
            return;
        default:
            // Levels without a case end here, so logging one unwinds the caller instead of
            // returning.
            throw Loomkit::LoomkitException(std::string(message));
    }
}

}  // namespace LoomkitRuntime

/*
 * Prefixes log lines with a tag and passes them to the engine's logger if the switch and level
 * allow.
 */
#include "sdk/bundle/kiv_log.h"

#include "engine/core/logger.h"

namespace Kivrano {
namespace {

// The tagged line, formatted into a buffer each thread keeps: steady logging allocates nothing.
std::string_view Formatted(std::string_view tag, std::string_view message) {
    // The returned view points into this buffer, so the next call on the same thread overwrites
    // it; Format copies it for that reason.
    thread_local std::string line;
    line.assign(" KivSDKBundle/").append(tag).append(": ").append(message);
    return line;
}

}  // namespace

void KivLog::Initialize(KivLogLevel level) {
    // Setting the level also switches logging back on.
    s_Level = level;
    EnableLogs();
}

void KivLog::Log(std::string_view tag, std::string_view message) {
    // Passes at DEBUG only; warnings need WARNING or above, and errors ignore the level.
    if (s_Enabled && static_cast<int>(s_Level) > 1) engine::Logger::Info(Formatted(tag, message));
}

void KivLog::LogW(std::string_view tag, std::string_view message) {
    if (s_Enabled && static_cast<int>(s_Level) > 0) engine::Logger::Warning(Formatted(tag, message));
}

void KivLog::LogE(std::string_view tag, std::string_view message) {
    if (s_Enabled) engine::Logger::Error(Formatted(tag, message));
}

std::string KivLog::Format(std::string_view tag, std::string_view message) {
    return std::string(Formatted(tag, message));
}

std::string KivLog::Masked(std::string_view secret) {
    if (secret.empty()) return "(none)";
    // Up to eight characters nothing is shown; "abcdefghij" gives "abcd***(10 chars)".
    const std::size_t shown = secret.size() > 8 ? 4 : 0;
    return std::string(secret.substr(0, shown)) + "***(" + std::to_string(secret.size()) +
           " chars)";
}

}  // namespace Kivrano

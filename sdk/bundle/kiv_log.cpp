#include "sdk/bundle/kiv_log.h"

#include "engine/core/logger.h"

namespace Kivrano {

void KivLog::Initialize(KivLogLevel level) {
    s_Level = level;
    EnableLogs();
}

void KivLog::Log(std::string_view tag, std::string_view message) {
    if (s_Enabled && static_cast<int>(s_Level) > 1) engine::Logger::Info(Format(tag, message));
}

void KivLog::LogW(std::string_view tag, std::string_view message) {
    if (s_Enabled && static_cast<int>(s_Level) > 0) engine::Logger::Warning(Format(tag, message));
}

void KivLog::LogE(std::string_view tag, std::string_view message) {
    if (s_Enabled) engine::Logger::Error(Format(tag, message));
}

std::string KivLog::Format(std::string_view tag, std::string_view message) {
    std::string line = " KivSDKBundle/";
    line.append(tag).append(": ").append(message);
    return line;
}

std::string KivLog::Masked(std::string_view secret) {
    if (secret.empty()) return "(none)";
    const std::size_t shown = secret.size() > 8 ? 4 : 0;
    return std::string(secret.substr(0, shown)) + "***(" + std::to_string(secret.size()) +
           " chars)";
}

}  // namespace Kivrano

#pragma once

#include <string>
#include <string_view>

#include "sdk/bundle/kiv_log_level.h"

namespace Kivrano {

// The SDK layer's logger: lines tagged " KivSDKBundle/<tag>: " on the engine's log, filtered
// by the SDK's own level and switch.
class KivLog {
public:
    static void Initialize(KivLogLevel level);
    static KivLogLevel Level() { return s_Level; }

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);
    static std::string Format(std::string_view tag, std::string_view message);

    static void EnableLogs() { s_Enabled = true; }
    static void DisableLogs() { s_Enabled = false; }
    static bool IsLogsEnabled() { return s_Enabled; }

    // A key or id as it may appear in a log: its first four characters and its length.
    static std::string Masked(std::string_view secret);

private:
    static inline KivLogLevel s_Level = KivLogLevel::DEBUG;
    static inline bool s_Enabled = true;
};

}  // namespace Kivrano

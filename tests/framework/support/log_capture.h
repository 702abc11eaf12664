/*
 * Lets a test read what the framework logged. The object installs its own log helper on
 * construction and removes it on destruction, and the lines pile up inside that helper. The log
 * helper is global, so two captures must not overlap.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/base/loomkit_log.h"

namespace testsupport {

// Installs a framework log writer that keeps every line as "<Level>: <message>" while it lives.
class LogCapture {
public:
    LogCapture() {
        auto helper = std::make_unique<Helper>();
        // The raw pointer is taken before ownership moves to the framework. It is usable only
        // while that helper stays installed.
        m_Helper = helper.get();
        Loomkit::LoomkitLog::SetLogHelper(std::move(helper));
    }
    ~LogCapture() { Loomkit::LoomkitLog::SetLogHelper(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Helper->lines; }

private:
    struct Helper : Loomkit::LoomkitLog::ILogHelper {
        void Log(Loomkit::LoomkitLogLevel level, std::string_view message) override {
            // Indexed by the numeric level, so the order must match the LoomkitLogLevel
            // enumeration.
            static const char* const names[] = {"Debug", "Info", "Warning", "Error", "Fatal"};
            lines.push_back(std::string(names[static_cast<int>(level)]) + ": " +
                            std::string(message));
        }
        std::vector<std::string> lines;
    };
    Helper* m_Helper;
};

}  // namespace testsupport

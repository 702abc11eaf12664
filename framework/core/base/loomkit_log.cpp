/*
 * Routes log messages to one process-wide writer. Text that still needs building is put together
 * only after the writer lookup succeeds, so logging without a writer costs no formatting.
 */
#include "framework/core/base/loomkit_log.h"

namespace Loomkit {

namespace {

std::unique_ptr<LoomkitLog::ILogHelper>& Helper() {
    // Built on first use, so a log call made during another file's static initialisation still
    // finds a valid, empty pointer.
    static std::unique_ptr<LoomkitLog::ILogHelper> helper;
    return helper;
}

}  // namespace

void LoomkitLog::SetLogHelper(std::unique_ptr<ILogHelper> logHelper) {
    // Destroys the previous writer, so a pointer obtained earlier from GetLogHelper must not be
    // used after this.
    Helper() = std::move(logHelper);
}

LoomkitLog::ILogHelper* LoomkitLog::GetLogHelper() { return Helper().get(); }

void LoomkitLog::Write(LoomkitLogLevel level, std::string_view message) {
    if (ILogHelper* helper = GetLogHelper()) helper->Log(level, message);
}

void LoomkitLog::Write(LoomkitLogLevel level, std::string_view format,
                       std::span<const FormatArg> args) {
    ILogHelper* helper = GetLogHelper();
    if (!helper) return;
    const std::string message = Utility::Text::Format(format, args);
    helper->Log(level, message);
}

void LoomkitLog::WriteObject(LoomkitLogLevel level, const FormatArg& message) {
    ILogHelper* helper = GetLogHelper();
    if (!helper) return;
    std::string text;
    Utility::Text::AppendArg(text, message, {});
    helper->Log(level, text);
}

}  // namespace Loomkit

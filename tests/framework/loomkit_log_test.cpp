/*
 * Sends log calls through LoomkitLog to a replaceable helper and compares what arrives. The
 * fixture owns the recorded lines and the installed helper only points to them, so the helper has
 * to be removed before the fixture goes.
 */
#include "framework/core/base/loomkit_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Loomkit::LoomkitLog;
using Loomkit::LoomkitLogLevel;

namespace {

class RecordingHelper : public LoomkitLog::ILogHelper {
public:
    explicit RecordingHelper(std::vector<std::pair<LoomkitLogLevel, std::string>>* lines)
        : m_Lines(lines) {}
    void Log(LoomkitLogLevel level, std::string_view message) override {
        m_Lines->emplace_back(level, message);
    }

private:
    std::vector<std::pair<LoomkitLogLevel, std::string>>* m_Lines;
};

class LoomkitLogTest : public ::testing::Test {
protected:
    // The helper is global, so a leftover one would write to lines that no longer exist.
    void TearDown() override { LoomkitLog::SetLogHelper(nullptr); }
    void Install() { LoomkitLog::SetLogHelper(std::make_unique<RecordingHelper>(&lines)); }
    std::vector<std::pair<LoomkitLogLevel, std::string>> lines;
};

}  // namespace

TEST_F(LoomkitLogTest, WithoutAWriterNothingHappens) {
    LoomkitLog::Fatal("lost");
    // Placeholder {5} has no argument, but without a helper the text is not formatted and nothing
    // fails.
    LoomkitLog::Error("{5} is never formatted", 1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoomkitLogTest, EachOverloadReachesTheWriter) {
    Install();
    // With no arguments the braces stay as written.
    LoomkitLog::Debug("text {0}");
    LoomkitLog::Info("Add sound group '{0}' failure.", "EFF");
    LoomkitLog::Warning("{0}+{1}={2}", 1, 2, 3);
    LoomkitLog::Error(42);
    // Four arguments go through the span overload.
    const Loomkit::FormatArg args[] = {"a", "b", "c", "d"};
    LoomkitLog::Fatal("{0}{1}{2}{3}", std::span<const Loomkit::FormatArg>(args));
    const std::vector<std::pair<LoomkitLogLevel, std::string>> expected = {
        {LoomkitLogLevel::Debug, "text {0}"},
        {LoomkitLogLevel::Info, "Add sound group 'EFF' failure."},
        {LoomkitLogLevel::Warning, "1+2=3"},
        {LoomkitLogLevel::Error, "42"},
        {LoomkitLogLevel::Fatal, "abcd"},
    };
    EXPECT_EQ(lines, expected);
}

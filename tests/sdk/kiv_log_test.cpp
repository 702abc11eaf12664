/*
 * Checks which log lines pass at each level and how keys are masked for the log. KivLog keeps its
 * level and its on/off switch for the whole process, so tests that change them must restore them.
 * The fixture captures the engine's log lines, and the tests look for exact text in them.
 */
#include <gtest/gtest.h>

#include "sdk/bundle/kiv_log.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::KivLog;
using Kivrano::KivLogLevel;
using sdktest::SdkTest;

class KivLogTest : public SdkTest {
protected:
    void TearDown() override {
        KivLog::Initialize(KivLogLevel::DEBUG);
        SdkTest::TearDown();
    }
};

TEST_F(KivLogTest, EachLevelLetsThroughItsOwnAndMoreSevereLines) {
    EXPECT_EQ(KivLog::Format("Tag", "text"), " KivSDKBundle/Tag: text");
    const struct {
        KivLogLevel level;
        bool info, warning, error;
    } cases[] = {{KivLogLevel::DEBUG, true, true, true},
                 {KivLogLevel::WARNING, false, true, true},
                 {KivLogLevel::ERROR, false, false, true}};
    for (const auto& c : cases) {
        // Lines kept from the previous level would make a filtered line look as if it had passed.
        logLines.clear();
        KivLog::Initialize(c.level);
        KivLog::Log("T", "info line");
        KivLog::LogW("T", "warning line");
        KivLog::LogE("T", "error line");
        EXPECT_EQ(Logged(engine::LogLevel::Info, " KivSDKBundle/T: info line"), c.info);
        EXPECT_EQ(Logged(engine::LogLevel::Warning, " KivSDKBundle/T: warning line"), c.warning);
        EXPECT_EQ(Logged(engine::LogLevel::Error, " KivSDKBundle/T: error line"), c.error);
    }
    logLines.clear();
    KivLog::DisableLogs();
    EXPECT_FALSE(KivLog::IsLogsEnabled());
    // The level is still ERROR from the last case, which lets this line through, so the silence
    // comes from DisableLogs alone.
    KivLog::LogE("T", "quiet");
    EXPECT_TRUE(logLines.empty());
    KivLog::EnableLogs();
    EXPECT_TRUE(KivLog::IsLogsEnabled());
}

TEST(KivLogMaskTest, KeysShowAtMostTheirFirstFourCharacters) {
    EXPECT_EQ(KivLog::Masked(""), "(none)");
    // Five characters are too few to show a part of, so only the length appears.
    EXPECT_EQ(KivLog::Masked("short"), "***(5 chars)");
    const std::string secret = "0123456789abcdef0123456789abcdef";
    const std::string masked = KivLog::Masked(secret);
    EXPECT_EQ(masked, "0123***(32 chars)");
    EXPECT_EQ(masked.find("456789"), std::string::npos);
}

}  // namespace

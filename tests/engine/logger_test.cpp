/*
 * Writes a few messages through the logger to a temporary file and checks each resulting line
 * against a pattern of UTC time, level and message. The console is off only for the duration of
 * the test.
 */
#include "engine/core/logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(Logger, FileLinesCarryUtcTimeLevelAndMessage) {
    const auto path = std::filesystem::temp_directory_path() / "salon_logger_test.log";
    engine::Logger::SetConsole(false);
    engine::Logger::OpenFile(path.string());
    engine::Logger::Info("ProcedureLaunch star");
    engine::Logger::Debug("dropped unless verbose");
    engine::Logger::Error("界面已经关闭");
    engine::Logger::Warning("x");  // each line shorter than the last: nothing of it carries over
    engine::Logger::CloseFile();
    engine::Logger::SetConsole(true);

    std::ifstream in(path);
    std::string first, second, third, fourth;
    std::getline(in, first);
    std::getline(in, second);
    std::getline(in, third);
    // Four messages were logged but Debug was dropped, so there must be no fourth line.
    EXPECT_FALSE(std::getline(in, fourth));
    const std::regex line(
        R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (INFO|ERROR|WARNING) (.*))");
    // The match holds iterators into the string it was made from, so each line stays in a named
    // variable.
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first, m, line)) << first;
    EXPECT_EQ(m[1], "INFO");
    EXPECT_EQ(m[2], "ProcedureLaunch star");
    ASSERT_TRUE(std::regex_match(second, m, line)) << second;
    EXPECT_EQ(m[2], "界面已经关闭");
    ASSERT_TRUE(std::regex_match(third, m, line)) << third;
    EXPECT_EQ(m[1], "WARNING");
    EXPECT_EQ(m[2], "x");
    std::filesystem::remove(path);
}

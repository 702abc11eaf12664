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
    engine::Logger::CloseFile();
    engine::Logger::SetConsole(true);

    std::ifstream in(path);
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_FALSE(std::getline(in, third));
    const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (INFO|ERROR) (.*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first, m, line)) << first;
    EXPECT_EQ(m[1], "INFO");
    EXPECT_EQ(m[2], "ProcedureLaunch star");
    ASSERT_TRUE(std::regex_match(second, m, line)) << second;
    EXPECT_EQ(m[2], "界面已经关闭");
    std::filesystem::remove(path);
}

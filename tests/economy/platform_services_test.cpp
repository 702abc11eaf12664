/*
 * Checks two platform services as they behave on the desktop. Haptics leave a log line instead of
 * a vibration, and the rating prompt can be replaced and restored. Both services and the logger
 * are shared by the process, so each test undoes its settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/rating_prompt.h"
#include "engine/core/logger.h"
#include "engine/haptics/haptics.h"

namespace {

struct CapturedLines {
    std::vector<std::string> lines;
    // The logger takes a plain function plus a context pointer, so this is static and finds its
    // object through the context.
    static void Add(engine::LogLevel level, std::string_view message, void* context) {
        static_cast<CapturedLines*>(context)->lines.push_back(
            std::string(engine::Logger::LevelName(level)) + " " + std::string(message));
    }
};

TEST(PlatformServicesTest, DesktopHapticsLogsThePresetAtDebug) {
    CapturedLines captured;
    engine::Logger::SetVerbose(true);
    engine::Logger::SetCapture(&CapturedLines::Add, &captured);
    engine::Haptics::Current().Play(engine::HapticPreset::Selection);
    engine::Haptics::Current().Play(engine::HapticPreset::HeavyImpact);
    // The logger still points at the local captured object, so it is detached before the
    // assertion, which returns from the test when it fails.
    engine::Logger::SetCapture(nullptr, nullptr);
    engine::Logger::SetVerbose(false);
    ASSERT_EQ(captured.lines.size(), 2u);
    EXPECT_NE(captured.lines[0].find("haptic selection"), std::string::npos);
    EXPECT_NE(captured.lines[1].find("haptic heavyImpact"), std::string::npos);
    EXPECT_EQ(captured.lines[0].rfind(engine::Logger::LevelName(engine::LogLevel::Debug), 0), 0u);
}

TEST(PlatformServicesTest, AnInstalledRatingPromptReplacesTheDesktopOneUntilRemoved) {
    struct CountingPrompt final : engine::RatingPrompt {
        // The count lives outside the prompt because Install takes over ownership of the object.
        int* shown;
        explicit CountingPrompt(int* counter) : shown(counter) {}
        void ShowRate() override { ++*shown; }
    };
    int shown = 0;
    engine::RatingPrompt::Install(std::make_unique<CountingPrompt>(&shown));
    engine::RatingPrompt::Current().ShowRate();
    // Passing null brings the desktop prompt back, so the second ShowRate must leave the count at
    // 1.
    engine::RatingPrompt::Install(nullptr);
    engine::RatingPrompt::Current().ShowRate();
    EXPECT_EQ(shown, 1);
}

}  // namespace

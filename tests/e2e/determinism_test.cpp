#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/json_value.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace {

using testsupport::RunProgram;

// Keys that hold a time of the game's clock (UTC ticks): they follow the start of the run, and
// only they may differ between two runs of the same game.
const std::vector<std::string> kWallClockKeys = {"OfflineTime", "lastSigininTime"};
const std::vector<std::string> kWallClockKeyEndings = {"FinishTime", "LastTime", "LastRecrdTime ",
                                                       "AdTimeInfo"};

bool IsWallClockKey(const std::string& key) {
    if (std::find(kWallClockKeys.begin(), kWallClockKeys.end(), key) != kWallClockKeys.end())
        return true;
    return std::any_of(kWallClockKeyEndings.begin(), kWallClockKeyEndings.end(),
                       [&](const std::string& end) {
                           return key.size() >= end.size() &&
                                  key.compare(key.size() - end.size(), end.size(), end) == 0;
                       });
}

// The stick pushed one way, then another, then released, over the first 40 s (frames at 1/60 s).
constexpr const char* kStrokes =
    "# the stick, a few strokes\n"
    "300 mousedown 0 270 300 0\n"
    "310 mousemove 0 330 300 0\n"
    "400 mousemove 0 270 360 0\n"
    "520 mousemove 0 200 300 0\n"
    "600 mouseup 0 200 300 0\n"
    "900 mousedown 0 270 300 0\n"
    "905 mousemove 0 270 240 0\n"
    "1100 mouseup 0 270 240 0\n"
    "1500 mousedown 0 270 300 0\n"
    "1510 mousemove 0 200 380 0\n"
    "2400 mouseup 0 200 380 0\n";

// A saved value as text, floats to the last bit.
std::string Text(const engine::JsonValue& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value.AsNumber());
    return buffer;
}

struct Outcome {
    std::map<std::string, std::string> save;  // key -> "type value"
    std::vector<std::string> log;             // lines without their time, the save's path as <save>
};

class Determinism : public ::testing::Test {
protected:
    Determinism() { ScratchFolder::Write(m_Folder.File("input.txt"), kStrokes); }

    Outcome Play(const std::string& name, const std::string& utc, const std::string& input) {
        const std::string save = m_Folder.File(name + ".db");
        const std::string log = m_Folder.File(name + ".log");
        const testsupport::ProgramRun run =
            RunProgram("salon", "--headless --consent accept --seed 7 --seconds 180 --utc " + utc +
                                    " " + input + " --save " + save + " --log " + log);
        EXPECT_EQ(0, run.status) << run.output;
        const std::string exported = m_Folder.File(name + ".json");
        const testsupport::ProgramRun dump = RunProgram("salon-save", save + " export " + exported);
        EXPECT_EQ(0, dump.status) << dump.output;

        Outcome result;
        const engine::JsonValue json =
            engine::JsonValue::Parse(ScratchFolder::Read(exported), exported);
        for (const auto& [key, entry] : json.Members()) {
            result.save[key] = entry.Find("type")->AsString() + " " + Text(*entry.Find("value"));
        }
        std::istringstream lines(ScratchFolder::Read(log));
        for (std::string line; std::getline(lines, line);) {
            line = line.substr(line.find(' ') + 1);
            if (const auto at = line.find(save); at != std::string::npos)
                line.replace(at, save.size(), "<save>");
            // The bot's progress lines tell the real time taken, which the machine decides.
            static const std::regex wall(R"(\(wall [0-9.]+ s\))");
            line = std::regex_replace(line, wall, "(wall <s>)");
            result.log.push_back(line);
        }
        return result;
    }

    ScratchFolder m_Folder{"salon-determinism"};
};

std::int64_t Ticks(const std::string& typedValue) {
    return std::stoll(typedValue.substr(typedValue.find(' ') + 1));
}

// Two runs of the same seed, frame time and input (a recording, or the bot), started 1 h 7 min 3 s
// apart on one day, end with the same save but for the clock's times, which lie exactly that far
// apart, and write the same log.
TEST_F(Determinism, SameSeedAndInputGiveTheSameSaveAndLog) {
    constexpr std::int64_t kApart = (3600 + 7 * 60 + 3) * 10'000'000LL;
    const std::string inputs[] = {"--replay " + m_Folder.File("input.txt"), "--autoplay"};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        const std::string name = input == "--autoplay" ? "bot" : "replay";
        const Outcome first = Play(name + "-first", "2026-12-30T08:00:00Z", input);
        const Outcome second = Play(name + "-second", "2026-12-30T09:07:03Z", input);

        ASSERT_FALSE(first.save.empty());
        std::vector<std::string> firstKeys, secondKeys;
        for (const auto& [key, value] : first.save) firstKeys.push_back(key);
        for (const auto& [key, value] : second.save) secondKeys.push_back(key);
        EXPECT_EQ(firstKeys, secondKeys);
        for (const auto& [key, value] : first.save) {
            const auto other = second.save.find(key);
            if (other == second.save.end()) continue;
            if (!IsWallClockKey(key)) {
                EXPECT_EQ(value, other->second) << key;
            } else if (Ticks(value) != 0) {
                EXPECT_EQ(Ticks(other->second) - Ticks(value), kApart) << key;
            }
        }
        EXPECT_EQ(first.log, second.log);
    }
}

// The bot acts only through the input: its recorded input, replayed without the bot, plays the
// same game to the same save and the same player's end place.
TEST_F(Determinism, TheBotsRecordedInputReplaysToTheSameSave) {
    const std::string recording = m_Folder.File("bot-input.txt");
    const Outcome bot = Play("bot", "2026-12-30T08:00:00Z", "--autoplay --record " + recording);
    const Outcome replay = Play("replayed", "2026-12-30T08:00:00Z", "--replay " + recording);
    ASSERT_FALSE(bot.save.empty());
    EXPECT_EQ(bot.save, replay.save);
    const auto endPlace = [](const Outcome& run) {
        for (const std::string& line : run.log)
            if (line.find("Player at") != std::string::npos) return line;
        return std::string();
    };
    EXPECT_FALSE(endPlace(bot).empty());
    EXPECT_EQ(endPlace(bot), endPlace(replay));
}

}  // namespace

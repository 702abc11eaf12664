#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/json_value.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace {

using testsupport::RunProgram;

// At most three hours of game time for the whole of world 1.
constexpr int kMaxGameSeconds = 3 * 3600;
constexpr int kLevelToOpenWorldTwo = 7;
// In use at one moment beyond what a freshly loaded salon holds: customers walking in, money
// in flight.
constexpr int kMovingAbout = 20;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "Autoplay pools in use: A=1 B=2" as type name -> count.
std::map<std::string, int> PoolsInUse(const std::vector<std::string>& log) {
    static const std::string marker = "Autoplay pools in use:";
    std::map<std::string, int> counts;
    for (const std::string& line : log) {
        const auto at = line.find(marker);
        if (at == std::string::npos) continue;
        std::istringstream words(line.substr(at + marker.size()));
        for (std::string word; words >> word;) {
            const auto equals = word.rfind('=');
            if (equals != std::string::npos)
                counts[word.substr(0, equals)] = std::stoi(word.substr(equals + 1));
        }
    }
    return counts;
}

struct BotRun {
    std::vector<std::string> log;
    engine::JsonValue save;
};

class NewSaveToWorldTwo : public ::testing::Test {
protected:
    // The bot plays the save headless until world 2 is open and shown.
    BotRun Play(const std::string& name, int seconds) {
        const std::string log = m_Folder.File(name + ".log");
        const testsupport::ProgramRun run = RunProgram(
            "salon", "--headless --autoplay --until-world 2 --consent accept --seconds " +
                         std::to_string(seconds) + " --save " + Save() + " --log " + log);
        EXPECT_EQ(run.status, 0) << run.output;
        const std::string exported = m_Folder.File(name + ".json");
        const testsupport::ProgramRun dump =
            RunProgram("salon-save", Save() + " export " + exported);
        EXPECT_EQ(dump.status, 0) << dump.output;
        return {Lines(ScratchFolder::Read(log)),
                engine::JsonValue::Parse(ScratchFolder::Read(exported), exported)};
    }
    std::string Save() const { return m_Folder.File("salon.db"); }

    static std::string Saved(const engine::JsonValue& save, const std::string& key) {
        const engine::JsonValue* entry = save.Find(key);
        if (entry == nullptr) return "";
        const engine::JsonValue& value = *entry->Find("value");
        return value.IsString() ? value.AsString() : std::to_string(value.AsInteger());
    }

    ScratchFolder m_Folder{"salon-new-save-to-world-two"};
};

// A new save, the bot alone: within three hours of game time it plays the whole of world 1's
// guide, reaches level 7 and opens world 2, with no error logged; the pools then hold no more
// than the new salon holds when it is loaded afresh from the save.
TEST_F(NewSaveToWorldTwo, TheBotPlaysANewSaveThroughWorldOneAndOpensWorldTwo) {
    const BotRun played = Play("played", kMaxGameSeconds);
    bool reached = false;
    for (const std::string& line : played.log) {
        reached = reached || line.find("Autoplay reached world 2 at") != std::string::npos;
        EXPECT_EQ(line.find(" ERROR "), std::string::npos) << line;
        EXPECT_EQ(line.find(" FATAL "), std::string::npos) << line;
    }
    ASSERT_TRUE(reached) << "world 2 not opened within " << kMaxGameSeconds << " s";

    EXPECT_EQ(Saved(played.save, "ArcadeIdle_MaxWorldID"), "2");
    const engine::JsonValue events = engine::JsonValue::Parse(
        ScratchFolder::Read(std::string(SALON_ASSETS_DIR) + "/Config/GameEventConfig.json"),
        "GameEventConfig.json");
    const auto& rows = events.Find("rows")->Items();
    ASSERT_FALSE(rows.empty());
    for (const engine::JsonValue& row : rows) {
        const std::string id = std::to_string(row.Find("ID")->AsInteger());
        EXPECT_EQ(
            Saved(played.save, "<Root>.World1.GameEvent_" + id + ".ArcadeIdle_CurrentProgress"),
            "Finish")
            << "guide event " << id << " " << row.Find("GameEventName")->AsString();
    }
    const std::string level = Saved(played.save, "<Root>.World1.LevelInfo.WorldLevel");
    ASSERT_FALSE(level.empty());
    EXPECT_GE(std::stoi(level), kLevelToOpenWorldTwo);

    const std::map<std::string, int> atEnd = PoolsInUse(played.log);
    ASSERT_FALSE(atEnd.empty());
    // The same salon loaded afresh from the save, shown for as long: what it holds of its own.
    const std::map<std::string, int> afresh = PoolsInUse(Play("reloaded", 60).log);
    ASSERT_FALSE(afresh.empty());
    for (const auto& [type, count] : atEnd) {
        const auto fresh = afresh.find(type);
        const int own = fresh != afresh.end() ? fresh->second : 0;
        // Customers and money come and go: room for those, not for what an hour of play left.
        EXPECT_LE(count, 2 * own + kMovingAbout) << type << " in use after world 1 was played";
    }
}

}  // namespace

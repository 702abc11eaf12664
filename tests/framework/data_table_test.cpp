/*
 * Checks the loading of JSON table files into the table manager: which files are read and in what
 * order, how rows are found, and what is reported for duplicates and malformed content. The tests
 * write their files into temporary folders, load them with DataTableLoader and read rows back by
 * row class and id. A failed load ends in an exception, while captured log lines show the progress
 * and, for some failures, the file concerned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/config/game_config_tables.h"
#include "economy/config/level_config_info.h"
#include "economy/config/reward_config_info.h"
#include "economy/config/spin_config_info.h"
#include "engine/assets/resources.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/table/data_table_manager.h"
#include "framework/core/table/language_config_info.h"
#include "framework/core/table/sound_config_info.h"
#include "framework/runtime/data/data_table_loader.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using Loomkit::LanguageConfigInfo;
using LoomkitRuntime::DataTableLoader;

// ID 7 stands before ID 2, so a test can tell the order of the file from the order of the ids.
const char* const kLanguage = R"({"table": "LanguageConfig", "rows": [
  {"ID": 7, "Key": "late", "ChineseSimplified": "晚", "English": "Late"},
  {"ID": 2, "Key": "early", "ChineseSimplified": "早", "English": "Early"}]})";
const char* const kSound = R"({"table": "SoundConfig", "rows": [
  {"ID": 1, "SoundName": "coin", "SoundAsset": "Sounds/coin", "Remark": ""}]})";

class DataTableTest : public ::testing::Test {
protected:
    // The message of the exception the load throws.
    std::string LoadFailure() {
        try {
            DataTableLoader::LoadAllDataTables(tables, folder.Path());
        } catch (const Loomkit::LoomkitException& e) { return e.what(); }
        // Returned when nothing was thrown, so that a load which wrongly succeeds shows up as a
        // different text.
        return "<loaded>";
    }

    testsupport::TempFolder folder;
    Loomkit::DataTableManager tables;
};

}  // namespace

TEST_F(DataTableTest, LoadsEveryFileInNameOrderAndFindsRowsById) {
    testsupport::LogCapture log;
    // Written before the a_ file, so the log proves that files load in name order and not in the
    // order they were written. The text file is neither loaded nor counted.
    folder.Write("b_Sound.json", kSound);
    folder.Write("a_Language.json", kLanguage);
    folder.Write("notes.txt", "not a table");
    DataTableLoader::LoadAllDataTables(tables, folder.Path());

    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Info: load tableCount:2", "Info: load a_Language success",
                                        "Info: load b_Sound success"}));
    const auto* table = tables.GetDataTable<LanguageConfigInfo>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 2);
    EXPECT_EQ(tables.GetDataTableRow<LanguageConfigInfo>(2)->English, "Early");
    EXPECT_EQ((*table)[7]->Key, "late");
    // Rows keep the order of the file: 7 comes first although 2 is the smaller id.
    EXPECT_EQ(table->GetAllDataRows().front()->ID, 7);
    EXPECT_EQ(table->GetDataRow([](const LanguageConfigInfo& r) { return r.Key == "early"; })->ID,
              2);
    // An unknown id gives null, so callers have to check the pointer before they read a field.
    EXPECT_EQ(tables.GetDataTableRow<LanguageConfigInfo>(3), nullptr);
    EXPECT_EQ(tables.GetDataTableRow<Loomkit::SoundConfigInfo>(1)->SoundAsset, "Sounds/coin");
    // A default-built condition holds nothing to call and is refused with an exception, unlike a
    // search by id that finds nothing.
    EXPECT_THROW(table->GetDataRow(Loomkit::DataTable<LanguageConfigInfo>::Condition()),
                 Loomkit::LoomkitException);
}

TEST_F(DataTableTest, ResourcesConfigFolderHoldsTheGameTables) {
    const std::string previous = engine::Resources::Root();
    std::filesystem::create_directories(folder.Path() + "/Config");
    folder.Write("Config/LanguageConfig.json", kLanguage);
    folder.Write("Config/README.md", "tables of the game");
    engine::Resources::SetRoot(folder.Path());
    testsupport::LogCapture log;
    // Without a folder argument the loader reads Config below the resource root, which is why the
    // root is redirected above. The README in that folder is not counted as a table.
    DataTableLoader::LoadAllDataTables(tables);
    // The root is restored before the checks. The row read at the end also shows that tables stay
    // usable after the resources they came from are unloaded.
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(previous);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Info: load tableCount:1",
                                                     "Info: load LanguageConfig success"}));
    EXPECT_EQ(tables.GetDataTableRow<LanguageConfigInfo>(7)->English, "Late");
}

TEST_F(DataTableTest, TableOfARowClassNoFileProvidedIsNone) {
    folder.Write("Sound.json", kSound);
    DataTableLoader::LoadAllDataTables(tables, folder.Path());
    EXPECT_EQ(tables.GetDataTable<LanguageConfigInfo>(), nullptr);
    // A missing table and a missing row look the same here, both null; HasDataTable tells them
    // apart.
    EXPECT_EQ(tables.GetDataTableRow<LanguageConfigInfo>(1), nullptr);
    EXPECT_FALSE(tables.HasDataTable<LanguageConfigInfo>());
}

TEST_F(DataTableTest, DuplicateTablesAndRowsStopTheLoad) {
    folder.Write("a.json", kLanguage);
    const std::string second = folder.Write("b.json", kLanguage);
    testsupport::LogCapture log;
    // Both files hold the same table. a.json loads first by name, so b.json is the one that fails:
    // the exception names the row class and the log names the file.
    EXPECT_EQ(LoadFailure(), "Already exist data table 'Loomkit::LanguageConfigInfo'.");
    EXPECT_EQ(log.Lines().back(), "Error: Can not load data table file '" + second + "'.");

    testsupport::TempFolder other;
    other.Write("Sound.json", R"({"table": "SoundConfig", "rows": [
      {"ID": 3, "SoundName": "a", "SoundAsset": "x", "Remark": ""},
      {"ID": 3, "SoundName": "b", "SoundAsset": "y", "Remark": ""}]})");
    Loomkit::DataTableManager fresh;
    try {
        DataTableLoader::LoadAllDataTables(fresh, other.Path());
        FAIL();
    } catch (const Loomkit::LoomkitException& e) {
        // The row number counts from 0, so the second row, which repeats id 3, is reported as row
        // 1.
        EXPECT_EQ(std::string(e.what()),
                  "Already exist '3' in data table 'Loomkit::SoundConfigInfo'. (" + other.Path() +
                      "/Sound.json: row 1)");
    }
}

TEST_F(DataTableTest, BadFilesNameTheFileTheRowAndTheField) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;  // pieces of the message
    };
    // The cases go from the outside in: broken JSON, a missing "rows" list, an unknown table, then
    // single rows and fields. Numbers are not converted: both the text "1" and the number 1.5 are
    // refused for an integer field. An asset path that climbs out with ".." is refused while
    // loading, before anything tries to open it.
    const Case cases[] = {
        {R"({"table": "SoundConfig", "rows": [)", {"Bad.json", "not valid JSON"}},
        {R"({"table": "SoundConfig"})", {"Bad.json", "\"rows\""}},
        {R"({"table": "NoSuchConfig", "rows": []})", {"Data row type is invalid."}},
        {R"({"table": "SoundConfig", "rows": [{"ID": 1, "SoundName": "a", "SoundAsset": "x", "Remark": ""},
                                             {"ID": 2, "SoundName": "b", "Remark": ""}]})",
         {"Can not parse data row bytes for data table 'Loomkit::SoundConfigInfo'",
          "Bad.json: row 1", "field 'SoundAsset' is missing"}},
        {R"({"table": "SoundConfig", "rows": [{"ID": "1", "SoundName": "a", "SoundAsset": "x", "Remark": ""}]})",
         {"Bad.json: row 0", "field 'ID' must be an integer, found text"}},
        {R"({"table": "SoundConfig", "rows": [{"ID": 1.5, "SoundName": "a", "SoundAsset": "x", "Remark": ""}]})",
         {"field 'ID' must be an integer, found number"}},
        {R"({"table": "SoundConfig", "rows": [7]})", {"Bad.json: row 0: expected an object"}},
        {R"({"table": "SoundConfig", "rows": [{"ID": 1, "SoundName": "a", "SoundAsset": "../../etc/passwd", "Remark": ""}]})",
         {"Bad.json: row 0", "field 'SoundAsset' is not an asset path"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and manager, so no file or table of an earlier case can
        // cause the error.
        testsupport::TempFolder scratch;
        const std::string file = scratch.Write("Bad.json", c.text);
        Loomkit::DataTableManager fresh;
        testsupport::LogCapture log;
        // Keeps this text if nothing is thrown, and then the expected pieces are not found.
        std::string message = "<loaded>";
        try {
            DataTableLoader::LoadAllDataTables(fresh, scratch.Path());
        } catch (const Loomkit::LoomkitException& e) { message = e.what(); }
        for (const std::string& piece : c.expected)
            EXPECT_NE(message.find(piece), std::string::npos) << message;
        // For the unknown table the file path is looked for in the log instead of in the exception
        // text. The assertion comes first because back() on an empty list is undefined.
        if (std::string(c.text).find("NoSuchConfig") != std::string::npos) {
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_NE(log.Lines().back().find(file), std::string::npos) << log.Lines().back();
        }
    }
}

TEST_F(DataTableTest, GameTablesReadListsAndEnumerations) {
    // The game's own row classes are registered before the load; the language and sound tables in
    // the tests above load without this call.
    GameConfigTables::Register();
    folder.Write("LevelConfig.json", R"({"table": "LevelConfig", "rows": [
      {"Level": 1, "upgradeExp": 40, "buildExp": 10, "RewardID": 1, "UnlockList": [1, 2]}]})");
    // An enumeration list may mix names and numbers: "Gold" is looked up by name, 0 becomes None
    // and 23 is taken as a number. The count 2.5 shows that counts keep their fractions.
    folder.Write("RewardConfig.json", R"({"table": "RewardConfig", "rows": [
      {"ID": 1, "RewardTypeList": ["Gold", 0, 23], "CountList": [100, 2.5, 1], "Img": "", "Remark": ""}]})");
    folder.Write("SpinConfig.json", R"({"table": "SpinConfig", "rows": [
      {"ID": 1, "RewardEnum": "Gold", "RewardValue": 50, "Angle": 45}]})");
    DataTableLoader::LoadAllDataTables(tables, folder.Path());

    EXPECT_EQ(tables.GetDataTableRow<LevelConfigInfo>(1)->UnlockList, (std::vector<int>{1, 2}));
    const RewardConfigInfo* reward = tables.GetDataTableRow<RewardConfigInfo>(1);
    EXPECT_EQ(reward->RewardTypeList, (std::vector<RewardType>{RewardType::Gold, RewardType::None,
                                                               static_cast<RewardType>(23)}));
    EXPECT_EQ(reward->CountList, (std::vector<double>{100, 2.5, 1}));
    // The name "Gold" is read according to the field's own type, here GoodType, while the reward
    // table above reads it as RewardType.
    EXPECT_EQ(tables.GetDataTableRow<SpinConfigInfo>(1)->RewardEnum, GoodType::Gold);

    // A separate folder and manager are needed, because the first ones already hold a valid
    // RewardConfig and the duplicate alone would throw.
    testsupport::TempFolder bad;
    bad.Write("RewardConfig.json", R"({"table": "RewardConfig", "rows": [
      {"ID": 1, "RewardTypeList": [24], "CountList": [], "Img": "", "Remark": ""}]})");
    Loomkit::DataTableManager fresh;
    // 23 was accepted above and 24 is refused, so the upper end of the accepted numbers lies
    // between them.
    EXPECT_THROW(DataTableLoader::LoadAllDataTables(fresh, bad.Path()), Loomkit::LoomkitException);
}

/*
 * Runs the built programs as child processes and judges them from outside, by exit status, output,
 * log and save. One test makes a short headless run, looks for the startup steps in the log and
 * reads saved keys back with the save tool. The other breaks one table at a time in a copy of the
 * assets and expects the run to stop with a message that names it. Both start programs through
 * Capture and work in a temporary folder that the fixture removes.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returns standard output and error as one text. The redirection is added at the end, so the
// command should be a single one; in a chain it would cover only the last part.
std::string Capture(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // Without a pipe the status stays as the caller set it, which is why callers start from -1.
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int raw = ::pclose(pipe);
    // A child ended by a signal has no exit code; -1 keeps it apart from both the success 0 and
    // the expected failure 1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

class SalonStartup : public ::testing::Test {
protected:
    SalonStartup()
        : dir(fs::temp_directory_path() / ("salon-startup-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~SalonStartup() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::string SaveValue(const std::string& key) {
        int status = -1;
        std::string value = Capture(
            std::string(SALON_BIN_DIR) + "/salon-save " + Path("S.db") + " get " + key, status);
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        // A failed lookup comes back as marked text holding the tool's message, so a failed
        // comparison shows the cause.
        return status == 0 ? value : "<missing: " + value + ">";
    }
    fs::path dir;
};

// Counted from the shipped folder itself, so adding a table needs no change to the expected log
// line.
std::size_t TableFileCount() {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(std::string(SALON_ASSETS_DIR) + "/Config"))
        if (entry.path().extension() == ".json") ++count;
    return count;
}

}  // namespace

TEST_F(SalonStartup, HeadlessRunLogsTheStartupStepsInOrderAndSavesTheFrameworkKeys) {
    int status = -1;
    const std::string output =
        Capture(std::string(SALON_BIN_DIR) + "/salon --headless --frames 30 --save " +
                    Path("S.db") + " --log " + Path("L.txt") + " --assets " + SALON_ASSETS_DIR,
                status);
    ASSERT_EQ(status, 0) << output;
    std::ifstream file(Path("L.txt"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string log = text.str();

    // The line break after the table count makes the number match whole: without it, 12 would also
    // be found in 120.
    const std::vector<std::string> steps = {
        "INFO ProcedureLaunch star",
        "INFO ProcedureSplash loading",
        "INFO ProcedurePreload loading",
        "INFO load tableCount:" + std::to_string(TableFileCount()) + "\n",
        "INFO Load DataGood",
        "INFO load end"};
    std::size_t at = 0;
    for (const std::string& step : steps) {
        // Each search starts behind the previous hit, so a step logged too early counts as
        // missing.
        const std::size_t found = log.find(step, at);
        ASSERT_NE(found, std::string::npos)
            << "'" << step << "' missing after offset " << at << " in\n"
            << log;
        at = found + step.size();
    }
    // Searched from the start of the log, as its place among the steps is not fixed here.
    EXPECT_NE(log.find("INFO Init DataGood"), std::string::npos);
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;

    EXPECT_EQ(SaveValue("isFirstLogin"), "0");
    // 30 frames at 60 a second are 0.5 s of play; the tolerance is worth 3 frames.
    EXPECT_NEAR(std::stof(SaveValue("gamePlayTime")), 30.f / 60.f, 0.05f);
    const std::string offline = SaveValue("OfflineTime");
    EXPECT_GT(offline.size(), 17u) << offline;
    // Digits only, with quotes allowed around them.
    EXPECT_EQ(offline.find_first_not_of("\"0123456789"), std::string::npos) << offline;
}

// A shipped table broken in a copy of the assets: the run fails naming the file (and the row
// and field where known), never reaches "load end" and exits 1, headless and in a window.
TEST_F(SalonStartup, ABrokenTableFailsTheRunNamingTheFile) {
    struct Case {
        const char* name;
        const char* file;
        std::string from;  // replaced text, or empty to replace the whole file
        // With a text to replace, an empty string here deletes it, as the missing column case
        // does.
        std::string to;
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"broken JSON",
         "EntitiesConfig.json",
         "",
         R"({"rows": [ {"ID": 1,, })",
         {"EntitiesConfig.json", "not valid JSON"}},
        {"repeated row",
         "SoundConfig.json",
         R"({"ID": 2, "SoundName": "coin")",
         R"({"ID": 1, "SoundName": "coin")",
         {"SoundConfig.json: row 1", "Already exist '1'"}},
        {"missing column",
         "SoundConfig.json",
         R"("SoundName": "unlock", )",
         "",
         {"SoundConfig.json: row 2", "field 'SoundName' is missing"}},
    };
    // Without a display no window can open, so only the headless runs are made.
    const bool window = std::getenv("DISPLAY") != nullptr;
    for (const Case& c : cases) {
        // Three cases give three headless runs and at most one in a window.
        for (const bool headless : {true, false}) {
            // The window lingers on the message for a few seconds: one case is enough there.
            if (!headless && (!window || &c != &cases.front())) continue;
            SCOPED_TRACE(std::string(c.name) + (headless ? ", headless" : ", window"));
            const fs::path assets = dir / "assets";
            // Copied afresh for each run, so the table broken by the previous case is whole again.
            fs::remove_all(assets);
            fs::copy(SALON_ASSETS_DIR, assets, fs::copy_options::recursive);
            const fs::path table = assets / "Config" / c.file;
            std::string text = c.to;
            if (!c.from.empty()) {
                std::ifstream in(table);
                std::stringstream whole;
                whole << in.rdbuf();
                text = whole.str();
                const std::size_t at = text.find(c.from);
                // If the shipped table no longer holds this text, the test stops here and names
                // it, before replace is given an invalid position.
                ASSERT_NE(at, std::string::npos) << c.from;
                text.replace(at, c.from.size(), c.to);
            }
            // The temporary stream closes at the end of this statement, so the table is fully
            // written before the program starts.
            std::ofstream(table, std::ios::trunc) << text;

            int status = -1;
            const std::string output = Capture(
                std::string(headless ? "" : "ASAN_OPTIONS=detect_leaks=0 ") + SALON_BIN_DIR +
                    "/salon " + (headless ? "--headless" : "--window 300x500") +
                    " --frames 1200 --save " + Path("S.db") + " --assets " + assets.string(),
                status);
            EXPECT_EQ(status, 1) << output;
            for (const std::string& piece : c.named)
                EXPECT_NE(output.find(piece), std::string::npos) << piece << " in\n" << output;
            EXPECT_NE(output.find("ERROR The run failed"), std::string::npos) << output;
            EXPECT_EQ(output.find("load end"), std::string::npos) << output;
            // A run that carried on despite the broken table would play all 1200 frames, 20 s at
            // 60 a second, and report them.
            EXPECT_EQ(output.find("Ran 1200 frames"), std::string::npos) << "no hang\n" << output;
        }
    }
}

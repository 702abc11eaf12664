/*
 * Runs the salon-save command-line tool as a separate process and checks its exit status and
 * printed text. Each test works in its own scratch folder, where SalonSave turns an argument list
 * into a shell command and hands back a Result. The tests cover a round trip of typed values
 * through JSON, refusals with their messages, and a store file that is not a database. Calls
 * within a test build on each other, because the save file on disk carries the state from one run
 * of the tool to the next.
 */
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string output;  // stdout and stderr together
};

// Wraps an argument in single quotes, inside which the shell expands nothing. A single quote can't
// stand inside them, so each one closes the quoting, adds an escaped quote and opens it again:
// it's becomes 'it'\''s'. An empty argument becomes '' and still reaches the tool as an argument.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Result SalonSave(const std::vector<std::string>& arguments) {
    std::string command = Quoted(std::string(SALON_BIN_DIR) + "/salon-save");
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    // popen reads only stdout, so stderr is joined to it; the error messages could not be checked
    // otherwise.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Result result{-1, ""};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code, so the code has to be unpacked. An end without
    // a normal exit becomes -1, which ExpectSucceeds counts as a failure.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The argument list must not be empty, because its last element labels the failure.
void ExpectSucceeds(const std::vector<std::string>& arguments) {
    const Result result = SalonSave(arguments);
    EXPECT_EQ(result.status, 0) << arguments.back() << ": " << result.output;
}

}  // namespace

TEST(SalonSave, ExportThenImportKeepsEveryValueAndType) {
    ScratchFolder folder("salon-save-roundtrip");
    const std::string first = folder.File("first.db"), second = folder.File("second.db");
    // Each set is key, type and value. The values sit at the edges: the lowest int, a large float,
    // text with quotes, a line break and non-ASCII letters, a string that looks like a number, and
    // an empty string.
    const std::vector<std::vector<std::string>> sets = {
        {"Good_0_0", "int", "-2147483648"},
        {"level", "int", "7"},
        {"gamePlayTime", "float", "0.1"},
        {"huge", "float", "3.4028235e+38"},
        {"name", "string", "Ann \"A\"\n界面"},
        {"number text", "string", "42"},
        {"empty", "string", ""},
    };
    for (const auto& set : sets) ExpectSucceeds({first, "set", set[0], set[1], set[2]});
    ExpectSucceeds({first, "export", folder.File("first.json")});
    ExpectSucceeds({second, "import", folder.File("first.json")});
    ExpectSucceeds({second, "export", folder.File("second.json")});
    // Equal text means the import kept all that the first export wrote, types included, and that
    // both stores export in the same order.
    EXPECT_EQ(ScratchFolder::Read(folder.File("second.json")),
              ScratchFolder::Read(folder.File("first.json")));

    // The comparison above can't notice a value already lost in the first export, as both files
    // would lack it. Reading each key back checks against the original input.
    for (const auto& set : sets) {
        const Result got = SalonSave({second, "get", set[0]});
        EXPECT_EQ(got.status, 0) << got.output;
        EXPECT_EQ(got.output, set[2] + "\n") << set[0];
    }
    const Result dump = SalonSave({second, "dump"});
    EXPECT_NE(dump.output.find("level\tint\t7\n"), std::string::npos) << dump.output;
    // The quotes in the dump tell the string "42" from the int 42.
    EXPECT_NE(dump.output.find("number text\tstring\t\"42\"\n"), std::string::npos) << dump.output;

    ExpectSucceeds({second, "rm", "level"});
    EXPECT_NE(SalonSave({second, "get", "level"}).status, 0);
    // Changing the type of a key replaces it.
    ExpectSucceeds({second, "set", "name", "int", "3"});
    EXPECT_EQ(SalonSave({second, "get", "name"}).output, "3\n");
}

TEST(SalonSave, BadArgumentsFailWithAClearMessage) {
    ScratchFolder folder("salon-save-bad");
    const std::string save = folder.File("save.db");
    // Puts a real store at this path, so the cases that use it fail for their own reason and not
    // because the file is absent.
    ExpectSucceeds({save, "set", "present", "int", "1"});
    ScratchFolder::Write(folder.File("broken.json"), "{\"a\": ");
    // The good entry stands before the bad one, so an import that wrote as it read would leave
    // 'ok' behind.
    ScratchFolder::Write(
        folder.File("wrong.json"),
        R"({"ok": {"type": "int", "value": 1}, "k": {"type": "int", "value": 1.5}})");
    ScratchFolder::Write(folder.File("type.json"), R"({"k": {"type": "double", "value": 1}})");
    // 1e300 fits a double but lies far above the largest float, about 3.4e38.
    ScratchFolder::Write(folder.File("big.json"), R"({"k": {"type": "float", "value": 1e300}})");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message is only a part of the expected output, so paths and other text around it may
    // vary. 2147483648 is one more than the largest int.
    const std::vector<Case> cases = {
        {{}, "PATH is required"},
        {{save}, "subcommand is required"},
        {{save, "frobnicate"}, "unknown command 'frobnicate'"},
        {{save, "get"}, "KEY is required"},
        {{save, "get", "absent"}, "no key 'absent'"},
        {{save, "rm", "absent"}, "no key 'absent'"},
        {{save, "set", "k", "double", "1"}, "TYPE"},
        {{save, "set", "k", "int", "12abc"}, "'12abc' is not an int"},
        {{save, "set", "k", "int", "2147483648"}, "'2147483648' is not an int"},
        {{save, "set", "k", "float", "fast"}, "'fast' is not a float"},
        {{save, "import", folder.File("missing.json")}, "missing.json': cannot read it"},
        {{save, "import", folder.File("broken.json")}, "broken.json': not valid JSON"},
        {{save, "import", folder.File("wrong.json")}, "key 'k': expected a whole number"},
        {{save, "import", folder.File("type.json")},
         "type 'double' is not one of int, float, string"},
        {{save, "import", folder.File("big.json")}, "key 'k': expected a float-sized number"},
        {{folder.File("absent.db"), "dump"}, "absent.db': no such save file"},
    };
    for (const Case& c : cases) {
        const Result result = SalonSave(c.arguments);
        EXPECT_NE(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos)
            << "expected '" << c.message << "' in: " << result.output;
    }
    // A refused import writes nothing, not even its good entries.
    EXPECT_NE(SalonSave({save, "get", "ok"}).status, 0);
    // A dump of a missing save must not create the file it failed to find.
    EXPECT_FALSE(std::filesystem::exists(folder.File("absent.db")));
}

TEST(SalonSave, RefusesADamagedStoreAndLeavesItAlone) {
    ScratchFolder folder("salon-save-damaged");
    const std::string save = folder.File("save.db");
    ScratchFolder::Write(save, "not a database at all");
    // This input is valid, so the import below can be refused only because of the store.
    ScratchFolder::Write(folder.File("in.json"), R"({"k": {"type": "int", "value": 1}})");
    const std::vector<std::vector<std::string>> commands = {
        {save, "dump"},
        {save, "get", "k"},
        {save, "set", "k", "int", "1"},
        {save, "rm", "k"},
        {save, "export", folder.File("out.json")},
        {save, "import", folder.File("in.json")},
    };
    for (const auto& command : commands) {
        const Result result = SalonSave(command);
        EXPECT_NE(result.status, 0) << command[1];
        EXPECT_NE(result.output.find("fails the integrity check"), std::string::npos)
            << result.output;
    }
    EXPECT_EQ(ScratchFolder::Read(save), "not a database at all");
    // Just save.db and in.json may remain: no out.json from the refused export, and no extra file
    // left beside the store.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

/*
 * Gives the unity-name script pairs of small sources and checks whether it reports a clash. A
 * unity build compiles several sources as one translation unit, so file-local names that are legal
 * in separate files can collide there. CheckTwoSources writes both texts into a scratch tree with
 * the project's layer list, runs the script and returns its exit status and output, which the
 * table's rows are compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Two sources with the project's layer list; the check's exit status and output.
testsupport::ProgramRun CheckTwoSources(const std::string& firstFile, const std::string& first,
                                        const std::string& secondFile, const std::string& second) {
    ScratchFolder scratch("unity-names");
    fs::create_directories(scratch.Path() / "cmake");
    fs::copy_file(fs::path(SALON_SOURCE_DIR) / "cmake/layers.txt",
                  scratch.Path() / "cmake/layers.txt");
    // Both files have to be in place before the single run below, since a clash exists only
    // between the two.
    for (const auto& [file, text] : {std::pair{firstFile, first}, std::pair{secondFile, second}}) {
        // Creates nested folders such as tests/scene in one go and accepts a folder that is
        // already there, as when both sources lie in world.
        fs::create_directories((scratch.Path() / file).parent_path());
        ScratchFolder::Write(scratch.File(file), text);
    }
    // Error messages are folded into the output, so a script that fails to start shows its reason
    // in the test's message.
    return testsupport::RunShell("python3 " + std::string(SALON_SOURCE_DIR) +
                                 "/scripts/check_unity_names.py " + scratch.Path().string() +
                                 " 2>&1");
}

}  // namespace

TEST(CheckUnityNames, FileLocalNamesThatWouldMeetInOneBatchFailNamingBothFiles) {
    // The clashing rows show what makes no difference: parameter names (v and value), and the
    // return type of an ordinary function, since A& State() and B& State() cannot be overloads.
    // The passing rows are pairs that may share a batch, or that are kept apart by namespace or
    // target. Overloads differ in parameter types, an alias may be repeated for the same type, and
    // for function templates the return type is part of the signature.
    const struct {
        const char* what;
        const char* firstFile;
        const char* first;
        const char* secondFile;
        const char* second;
        // True expects exit status 1 and both file names in the output; false expects status 0.
        bool clash;
    } cases[] = {
        {"a helper function twice", "world/a.cpp",
         "namespace {\n\nint Twice(int v) {\n}\n\n}  // namespace\n", "world/b.cpp",
         "namespace {\n\nint Twice(int value) {\n}\n\n}  // namespace\n", true},
        {"the same function, another return type", "ui/a.cpp",
         "namespace {\n\nA& State() {\n}\n\n}  // namespace\n", "ui/b.cpp",
         "namespace {\n\nB& State() {\n}\n\n}  // namespace\n", true},
        {"a type and a function of its name", "engine/a.cpp",
         "namespace engine {\nnamespace {\n\nstruct State {};\n\n}  // namespace\n}  // namespace "
         "engine\n",
         "engine/b.cpp",
         "namespace engine {\nnamespace {\n\nState& State() {\n}\n\n}  // namespace\n}  // "
         "namespace engine\n",
         true},
        {"a constant twice", "tests/ui/a_test.cpp",
         "namespace {\nconstexpr float kDt = 1.0f / 60.0f;\n}  // namespace\n",
         "tests/ui/b_test.cpp",
         "namespace {\nconstexpr float kDt = 1.0f / 60.0f;\n}  // namespace\n", true},
        {"a static function twice", "scene/a.cpp", "static void Log(const char* text) {\n}\n",
         "scene/b.cpp", "static void Log(const char* line) {\n}\n", true},
        {"a using-declaration and a definition", "tests/scene/a_test.cpp",
         "namespace {\nusing fixture::World;\n}  // namespace\n", "tests/scene/b_test.cpp",
         "namespace {\nWorldEntity* World() {\n}\n}  // namespace\n", true},
        {"overloads", "world/a.cpp",
         "namespace {\nvoid Show(Object* o, bool shown) {\n}\n}  // namespace\n", "world/b.cpp",
         "namespace {\nvoid Show(Holder* h, bool shown) {\n}\n}  // namespace\n", false},
        {"the same alias twice", "scene/a.cpp",
         "namespace {\nusing Names = ConstClassValue;\n}  // namespace\n", "scene/b.cpp",
         "namespace {\nusing Names = ConstClassValue;\n}  // namespace\n", false},
        {"function templates by return type", "characters/a.cpp",
         "namespace {\ntemplate <class... T>\nstd::vector<A*> Acquire() {\n}\n}  // namespace\n",
         "characters/b.cpp",
         "namespace {\ntemplate <class... T>\nstd::vector<B*> Acquire() {\n}\n}  // namespace\n",
         false},
        {"other namespaces", "engine/a.cpp",
         "namespace engine {\nnamespace {\nstruct Square {};\n}  // namespace\n}  // namespace "
         "engine\n",
         "engine/b.cpp", "namespace {\nstruct Square {};\n}  // namespace\n", false},
        {"other targets", "world/a.cpp", "namespace {\nstruct Station {};\n}  // namespace\n",
         "tests/world/a_test.cpp", "namespace {\nstruct Station {};\n}  // namespace\n", false},
    };
    for (const auto& c : cases) {
        const testsupport::ProgramRun run =
            CheckTwoSources(c.firstFile, c.first, c.secondFile, c.second);
        // Not fatal, so one wrong row does not hide the results of those after it; the label tells
        // which row it was.
        EXPECT_EQ(run.status, c.clash ? 1 : 0) << c.what << "\n" << run.output;
        if (c.clash) {
            EXPECT_NE(run.output.find(c.firstFile), std::string::npos) << c.what << run.output;
            EXPECT_NE(run.output.find(c.secondFile), std::string::npos) << c.what << run.output;
        }
    }
}

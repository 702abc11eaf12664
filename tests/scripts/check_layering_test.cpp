/*
 * Runs the layering script on small scratch trees and checks its exit status and its messages. A
 * Tree holds a copy of the project's layer list and one source; CheckLayering passes its path to
 * the script and returns status and output as a CheckRun. The tests expect 0 for an allowed
 * include, 1 for a forbidden one and 2 when the layer list itself does not hold together.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    // Stays -1 when the pipe cannot be opened and is set to -1 when the script ends without a
    // normal exit, so neither can be mistaken for the 0, 1 or 2 the tests expect.
    int status = -1;
    std::string output;
};

CheckRun CheckLayering(const fs::path& tree) {
    CheckRun run;
    // popen captures standard output only, so 2>&1 is needed to get error messages into the result
    // too.
    const std::string command =
        std::string(SALON_SOURCE_DIR) + "/scripts/check_layering.sh " + tree.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    // A line longer than 4095 characters arrives in several pieces, which the appending joins
    // again.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // pclose waits for the script and returns a wait status, not the exit code, so the code has to
    // be unpacked with the macros.
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A tree with the project's own layer list and one source file.
struct Tree {
    explicit Tree(const std::string& file, const std::string& text) : scratch("layering") {
        // copy_file does not create folders, so this one must exist first.
        fs::create_directories(scratch.Path() / "cmake");
        fs::copy_file(fs::path(SALON_SOURCE_DIR) / "cmake/layers.txt",
                      scratch.Path() / "cmake/layers.txt");
        fs::create_directories((scratch.Path() / file).parent_path());
        ScratchFolder::Write(scratch.File(file), text);
    }
    ScratchFolder scratch;
};

}  // namespace

TEST(CheckLayering, AnIncludeAgainstTheLayerListFailsNamingBothFiles) {
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"economy/data_good.cpp", "\"app/lauch.h\"", false},
        {"economy/data_good.cpp", "\"world/data_world.h\"", false},
        {"world/data_world.cpp", "\"economy/data_good.h\"", true},
        {"world/data_world.cpp", "\"engine/core/object.h\"", true},
        {"scene/world_floor.h", "\"characters/customer.h\"", false},
        {"characters/customer.cpp", "\"scene/world_floor.h\"", true},
        {"sdk/sdk_types.cpp", "\"scene/world_floor.h\"", false},
        {"framework/core/base/type.h", "\"engine/core/object.h\"", false},
        {"framework/core/base/type.h", "\"framework/runtime/entity/entity.h\"", false},
        {"framework/runtime/entity/entity.h", "\"engine/core/object.h\"", true},
        {"framework/runtime/entity/entity.h", "\"economy/data_good.h\"", false},
        {"engine/core/object.h", "\"framework/core/base/type.h\"", false},
        {"app/lauch.cpp", "\"ui/camera.h\"", true},
        {"app/lauch.cpp", "<SDL2/SDL.h>", false},
        {"engine/render/renderer.h", "<SDL2/SDL.h>", false},
        {"engine/render/renderer.cpp", "<SDL2/SDL.h>", true},
        {"apps/salon/main.cpp", "\"app/app_types.h\"", true},
        {"ui/camera.cpp", "\"apps/salon/options.h\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        Tree tree(c.file, std::string("#pragma once\n\n#include ") + c.include + "\n");
        const CheckRun run = CheckLayering(tree.scratch.Path());
        EXPECT_EQ(run.status, c.allowed ? 0 : 1) << run.output;
        if (!c.allowed) {
            EXPECT_NE(run.output.find(std::string(c.file) + ":3 includes " + c.include),
                      std::string::npos)
                << run.output;
        }
    }
}

TEST(CheckLayering, ALayerBuildingOnAnUnlistedLayerIsReported) {
    Tree tree("economy/x.cpp", "");
    // Replaces the copied list with one where economy builds on framework_runtime, which has no
    // line of its own. The source file is empty, so the status of 2 can come only from the list.
    ScratchFolder::Write(tree.scratch.File("cmake/layers.txt"),
                         "engine engine\neconomy economy framework_runtime\n");
    const CheckRun run = CheckLayering(tree.scratch.Path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("layer 'economy' builds on 'framework_runtime'"), std::string::npos)
        << run.output;
}

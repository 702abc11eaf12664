#pragma once

#include "engine/app/command_line.h"

#include <optional>
#include <string>

namespace engine {

// Reads the game's command line. --help prints the usage (exit 0); a bad argument prints a
// message naming it (exit 2). On success the options are also stored as CommandLine::Current().
class CommandLineParser {
public:
    struct Result {
        std::optional<CommandLine> options;
        int exitCode = 0;
        std::string output;  // usage or error text, to print when options is empty
    };
    static Result Parse(int argc, const char* const* argv);
};

}  // namespace engine

#pragma once

#include <string>

namespace testsupport {

// One of the build's programs (build/bin), run to its end with stdout and stderr together.
struct ProgramRun {
    int status = -1;  // the exit status, -1 when it did not exit normally
    std::string output;
};

ProgramRun RunProgram(const std::string& program, const std::string& arguments);
// A shell command line, run the same way (stderr kept apart: it is not part of the output).
ProgramRun RunShell(const std::string& command);

}  // namespace testsupport

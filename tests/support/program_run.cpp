/*
 * Runs a program or shell command to its end through a pipe and returns its output and exit
 * status.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    return RunShell(std::string(SALON_BIN_DIR) + "/" + program + " " + arguments + " 2>&1");
}

ProgramRun RunShell(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int raw = ::pclose(pipe);
    // pclose gives a wait status, not an exit code, so it is decoded here; an end by signal
    // becomes -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace testsupport

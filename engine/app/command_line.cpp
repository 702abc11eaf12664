/*
 * Holds the shared options, at their defaults until a successful parse replaces them.
 */
#include "engine/app/command_line.h"

namespace engine {

CommandLine& CommandLine::Current() {
    static CommandLine current;
    return current;
}

}  // namespace engine

#include "engine/app/application.h"
#include "engine/app/command_line_parser.h"

#include <cstdio>

int main(int argc, char** argv) {
    const engine::CommandLineParser::Result parsed = engine::CommandLineParser::Parse(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return engine::Application::Run(*parsed.options);
}

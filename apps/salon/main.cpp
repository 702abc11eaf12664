#include "engine/app/application.h"
#include "engine/app/command_line_parser.h"
#include "engine/app/demo_scene.h"
#include "engine/app/presentation_systems.h"
#include "engine/assets/resources.h"

#include <cstdio>

int main(int argc, char** argv) {
    engine::CommandLineParser::Result parsed = engine::CommandLineParser::Parse(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    if (!engine::PresentationSystems::Configure(*parsed.options)) return 2;
    // Until the game's own start scene is hooked up, the engine's demo scene shows.
    engine::Application::SetStartup(
        [](engine::Scene&) { engine::DemoScene::Build(engine::Resources::Root() + "/Sprites"); });
    return engine::Application::Run(*parsed.options);
}

/*
 * Starts the game from the command line. Presentation, ad and analytics options are applied first,
 * and a bad one ends the program with status 2 before anything runs. The scene is not built here:
 * a startup callback is registered, then Application::Run takes over and its result becomes the
 * exit status.
 */
#include "app/autoplay/autoplay_bot.h"
#include "app/game_start.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/app/command_line_parser.h"
#include "engine/app/demo_scene.h"
#include "engine/app/presentation_systems.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "sdk/ads/desktop_ad_settings.h"
#include "sdk/analytics/event_sink.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    engine::CommandLineParser::Result parsed = engine::CommandLineParser::Parse(argc, argv);
    if (!parsed.options) {
        // Missing options need not mean an error: with exit code 0 the parser's output goes to
        // stdout, otherwise to stderr.
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    if (!engine::PresentationSystems::Configure(*parsed.options)) return 2;
    try {
        Kivrano::DesktopAdSettings{}.Apply(parsed.options->ads, "--ads");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "salon: %s\n", error.what());
        return 2;
    }
    if (!parsed.options->analytics.empty()) {
        try {
            Kivrano::EventSink::Open(parsed.options->analytics);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "salon: %s\n", error.what());
            return 2;
        }
    }
    engine::Application::SetStartup([](engine::Scene&) {
        GameStart::StartClock(engine::CommandLine::Current(), engine::Application::Headless());
        GameStart::BuildStartScene();
        if (engine::CommandLine::Current().autoplay) AutoplayBot::Attach();
    });
    // SALON_DEMO=1 shows the engine's own demo scene instead of the game.
    if (const char* demo = std::getenv("SALON_DEMO"); demo != nullptr && std::string(demo) == "1")
        engine::Application::SetStartup([](engine::Scene&) {
            engine::DemoScene::Build(engine::Resources::Root() + "/Sprites");
        });
    // The status is kept so that the event sink can be closed after the run and before returning.
    // Close is called even when no analytics option opened a sink.
    const int status = engine::Application::Run(*parsed.options);
    Kivrano::EventSink::Close();
    return status;
}

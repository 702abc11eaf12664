/*
 * Builds the two root objects of the start scene and sets which time source the game's UTC clock
 * reads.
 */
#include "app/game_start.h"

#include "app/app_types.h"
#include "engine/app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/utility/game_utc_clock.h"

engine::GameObject* GameStart::BuildStartScene() {
    AppTypes::Register();
    engine::GameObject* startScene =
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/StartScene"));
    // This second root is instantiated beside the first; its pointer is not kept.
    engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/KivSDKBundle"));
    return startScene;
}

void GameStart::StartClock(const engine::CommandLine& options, bool headless) {
    using Loomkit::UtcTicks;
    using LoomkitRuntime::GameUtcClock;
    // Real time is the default, and a start given on the command line wins over the headless case:
    // 60 seconds given becomes 60000 milliseconds.
    GameUtcClock::UseRealTime();
    if (options.utcGiven)
        GameUtcClock::UseGameTime(UtcTicks::FromUnixMilliseconds(options.utcUnixSeconds * 1000));
    else if (headless)
        GameUtcClock::UseGameTime(UtcTicks::Now());
}

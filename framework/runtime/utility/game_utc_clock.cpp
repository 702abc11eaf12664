/*
 * Switches the UTC tick source between the system clock and one driven by unscaled engine time.
 * The origin record is shared by all the functions here and tells which mode is on.
 */
#include "framework/runtime/utility/game_utc_clock.h"

#include "engine/time/time.h"
#include "framework/core/utility/utc_ticks.h"

namespace LoomkitRuntime {

namespace {

using Loomkit::UtcTicks;

struct GameTimeOrigin {
    bool active = false;
    std::int64_t startTicks = 0;
    double startUnscaled = 0.0;
};

GameTimeOrigin& Origin() {
    static GameTimeOrigin origin;
    return origin;
}

std::int64_t GameTimeNow() {
    const GameTimeOrigin& origin = Origin();
    // Starting at unscaled time 10, a reading at 25 gives startTicks plus 15 seconds.
    return origin.startTicks +
           UtcTicks::FromSeconds(engine::Time::UnscaledTime() - origin.startUnscaled);
}

}  // namespace

void GameUtcClock::UseRealTime() {
    Origin() = {};
    UtcTicks::SetClock(nullptr);
}

void GameUtcClock::UseGameTime(std::int64_t startTicks) {
    Origin() = {true, startTicks, engine::Time::UnscaledTime()};
    UtcTicks::SetClock(GameTimeNow);
}

bool GameUtcClock::OnGameTime() { return Origin().active; }

void GameUtcClock::Skip(double seconds) {
    // Moving the origin shifts later readings; on real time nothing changes.
    if (Origin().active) Origin().startTicks += UtcTicks::FromSeconds(seconds);
}

}  // namespace LoomkitRuntime

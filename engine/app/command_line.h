#pragma once

#include <string>

namespace engine {

// The options of one run of the game, as given on the command line. Subsystems read theirs
// from CommandLine::Current().
struct CommandLine {
    bool headless = false;
    long long frames = 0;  // 0: no frame limit
    double seconds = 0.0;  // game seconds (unscaled); 0: no time limit
    double dt = 1.0 / 60.0;
    bool dtGiven = false;  // a fixed frame time also for a windowed run
    int seed = 1;
    std::string save;      // "" = the default save path
    std::string assets;    // "" = assets next to the executable
    std::string language;  // "en", "zh" or "" for the device language
    bool autoplay = false;
    int untilWorld = 0;  // with autoplay: stop once this world is open and shown; 0: never
    std::string record;
    std::string replay;
    std::string screenshot;
    long long atFrame = 0;  // 0: the last frame of the run
    int windowWidth = 0;    // 0: the default window size
    int windowHeight = 0;
    std::string log;
    std::string analytics;
    std::string consent;  // "accept", "decline", or "" to ask the player
    std::string ads;      // the ad network's settings for this run: "key=value,..."
    bool verbose = false;
    // --utc: the game's UTC at start, in seconds since 1970-01-01 00:00 UTC.
    bool utcGiven = false;
    long long utcUnixSeconds = 0;

    static CommandLine& Current();
};

}  // namespace engine

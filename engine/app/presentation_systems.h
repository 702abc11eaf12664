#pragma once

namespace engine {

struct CommandLine;

// The presentation side of a run: the window platform (unless headless), the screen size,
// the input backend (the window's, a replay file, or none), input recording, and the frame
// loop's input phase (the frame's input, then the UI event system).
class PresentationSystems {
public:
    // Reads the options and may adjust them: a replay or a recording runs on the fixed frame
    // time so that it repeats exactly; a screenshot without a frame limit ends the run at its
    // frame (frame 1 when none is given). False with an error logged when a replay or record
    // file cannot be used.
    static bool Configure(CommandLine& options);
    // Only the input-phase hook (tests and tools that build their own loop).
    static void InstallInputHook();
    static void Uninstall();
};

}  // namespace engine

#pragma once

namespace testsupport {

// The process-wide state a test may leave behind: the clock, the destroy queue, routines,
// the path graph, loaded assets, the framework modules and reference pools, input, audio, settings,
// language, the UTC clock, frame hooks and the active scene. Tests call Reset between runs instead
// of clearing each piece by hand.
class GlobalState {
public:
    enum class Save { Wipe, Keep };

    // Everything back to how a fresh program starts. Wipe also closes the save file and empties
    // the preferences; Keep leaves the preferences as they are (a restart on the same save).
    static void Reset(Save save = Save::Wipe);
};

}  // namespace testsupport

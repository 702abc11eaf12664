#pragma once

namespace engine {

class Platform;

// Hooks the frame loop's input phase up to the presentation side: the screen size from
// the platform, the frame's input from the chosen backend, then the UI event system.
class PresentationSystems {
public:
    static void Install(Platform& platform);
    static void Uninstall();
};

}  // namespace engine

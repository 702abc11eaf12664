#pragma once

#include <string>

namespace engine {

// A small self-contained scene that shows the presentation side working: a tiled floor,
// a few coloured primitives with shadows, a world-space floor ring, and a screen panel with
// a text, a radial fill and a button that reacts to the mouse. Built into the active scene;
// sprites come from `spritesFolder` when present (plain colours otherwise).
class DemoScene {
public:
    static void Build(const std::string& spritesFolder);
};

}  // namespace engine

#pragma once

// Registers the scene's classes that templates name.
class SceneTypes {
public:
    static void Register();
};

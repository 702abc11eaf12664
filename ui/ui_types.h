#pragma once

// Registers the game UI's and the camera's classes that templates and the start scene name.
class UITypes {
public:
    static void Register();
};

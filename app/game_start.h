#pragma once

namespace engine {
class GameObject;
}

// What the program builds first: every class registered, then the start scene's roots — the
// framework and the entry behaviour, and the SDK bootstrap beside them.
class GameStart {
public:
    // Returns the root that holds the framework components.
    static engine::GameObject* BuildStartScene();
};

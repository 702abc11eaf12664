#pragma once

// Clears the play scene for a world change: hides every entity of the salon's groups, group
// by group, and closes the new-world panel.
class SceneClearer {
public:
    static void ClearScene();
};

#pragma once

namespace engine {

// Sizes of the walkable mesh, in world units. The salon's characters are about 4 tall with a
// radius of 1.1; one unit of penalty is a thousandth of a world unit of extra walking per unit
// crossed, so a penalty of 5000 makes a unit of ground cost as much as 6 units of free ground.
struct NavBuildSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.2f;
    float agentRadius = 1.1f;
    float agentHeight = 4.0f;
    float agentClimb = 0.6f;
    int tileCells = 48;
    float penaltyPerUnit = 1000.0f;
};

}  // namespace engine

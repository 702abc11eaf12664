#pragma once

namespace engine {

// Which graphs a nearest-point query may answer from: bit i stands for graph i. The mesh holds
// walkable ground only, so every answer is walkable.
struct NavQueryConstraint {
    int graphMask = -1;

    bool Includes(int graphIndex) const {
        return graphIndex >= 0 && graphIndex < 32 &&
               (static_cast<unsigned>(graphMask) >> graphIndex & 1u) != 0;
    }
};

}  // namespace engine

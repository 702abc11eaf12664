/*
 * Forwards path requests to the Pathfinder with this object's own tag penalties.
 */
#include "engine/nav/seeker.h"

#include "engine/nav/pathfinder.h"

namespace engine {

bool Seeker::StartPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    return Pathfinder::FindPath(from, to, m_Penalties, corners);
}

}  // namespace engine

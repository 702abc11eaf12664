/*
 * Teleports by setting the root's position, and lets go of the root when cleared.
 */
#include "characters/movement/base_path_move.h"

namespace PathMove {

void BasePathMove::Teleport(engine::Vector3 endPos) {
    if (engine::Transform* root = Root()) root->Position(endPos);
}

void BasePathMove::Clear() { m_Root.Reset(); }

}  // namespace PathMove

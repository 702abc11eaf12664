/*
 * Tells Physics when a body comes or goes, so its object's registered colliders start or stop
 * being movers.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (GetGameObject()) Physics::BodyChanged(*GetGameObject(), nullptr);
}

void Rigidbody::OnEnable() { Physics::BodyChanged(*GetGameObject(), this); }

void Rigidbody::OnDisable() { Physics::BodyChanged(*GetGameObject(), nullptr); }

}  // namespace engine

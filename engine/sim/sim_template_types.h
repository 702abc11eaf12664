#pragma once

namespace engine {

// Makes the physics, animation and navigation components known to templates by name, with
// their fields (call once at startup, before templates are loaded; again is harmless):
//   BoxCollider {center, size, isTrigger}, SphereCollider {center, radius, isTrigger},
//   CapsuleCollider {center, radius, height, direction, isTrigger},
//   CharacterController {center, radius, height, skinWidth}, Rigidbody {isKinematic, useGravity},
//   Animator {controller: "Animators/Name", speed}, AnimationEventRelay,
//   NavFloor {size}, NavObstacle, NavPenaltyRegion {points, penalty, tag, applyOnStart},
//   Seeker {tagPenalties: [penalty of tag 0, of tag 1, ...]},
//   PathFollower {maxSpeed, canMove, enableRotation, rotationSpeed, endReachedDistance}.
class SimTemplateTypes {
public:
    static void Register();
};

}  // namespace engine

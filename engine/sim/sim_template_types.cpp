/*
 * Tells the template system how to fill simulation components from template data: colliders,
 * bodies, animation, navigation and particles. Register gives the types their names and, for those
 * set through TemplateFields, a lambda that pulls named values from a FieldReader into the
 * component. Simple values go through accessors by Property, while lists, the animator controller
 * and the mesh enum need handling of their own. The lambdas capture nothing, so they work only on
 * the reader and object passed in.
 */
#include "engine/sim/sim_template_types.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_state_behaviour.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_penalty_region.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/seeker.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"

namespace engine {

namespace {

// Reads the fields that the box, sphere and capsule colliders share. Property gets the class and
// value type spelled out because the accessors belong to the Collider base, while c is the derived
// type.
template <class C>
void ColliderFields(FieldReader& r, C& c) {
    r.Property<Collider, Vector3>("center", c, &Collider::Center, &Collider::Center);
    r.Property<Collider, bool>("isTrigger", c, &Collider::IsTrigger, &Collider::IsTrigger);
}

}  // namespace

// The field strings must match the names used in templates: changing one cuts off data with the
// old name, while the C++ accessors can be renamed freely. An accessor is passed twice since one
// name covers both the getter and the setter overload.
void SimTemplateTypes::Register() {
    // Collider and AnimatorStateBehaviour go to TypeRegistry directly, with no field reader;
    // Collider is named as a base type by the four collider registrations that follow.
    TypeRegistry::Register<Collider, Behaviour>("Collider", TemplateFields::EngineName("Collider"));
    TypeRegistry::Register<AnimatorStateBehaviour>(
        "AnimatorStateBehaviour", TemplateFields::EngineName("AnimatorStateBehaviour"));

    // The type comes first in the template arguments and its bases after it.
    TemplateFields::Register<BoxCollider, Behaviour, Collider>(
        "BoxCollider",
        [](FieldReader& r, BoxCollider& c) {
            ColliderFields(r, c);
            r.Property("size", c, &BoxCollider::Size, &BoxCollider::Size);
        },
        TemplateFields::EngineName("BoxCollider"));
    TemplateFields::Register<SphereCollider, Behaviour, Collider>(
        "SphereCollider",
        [](FieldReader& r, SphereCollider& c) {
            ColliderFields(r, c);
            r.Property("radius", c, &SphereCollider::Radius, &SphereCollider::Radius);
        },
        TemplateFields::EngineName("SphereCollider"));
    TemplateFields::Register<CapsuleCollider, Behaviour, Collider>(
        "CapsuleCollider",
        [](FieldReader& r, CapsuleCollider& c) {
            ColliderFields(r, c);
            r.Property("radius", c, &CapsuleCollider::Radius, &CapsuleCollider::Radius);
            r.Property("height", c, &CapsuleCollider::Height, &CapsuleCollider::Height);
            r.Property("direction", c, &CapsuleCollider::Direction, &CapsuleCollider::Direction);
        },
        TemplateFields::EngineName("CapsuleCollider"));
    TemplateFields::Register<CharacterController, Behaviour, Collider>(
        "CharacterController",
        [](FieldReader& r, CharacterController& c) {
            // Reads center directly instead of calling ColliderFields, so isTrigger is not read
            // for a character controller, and a field added to ColliderFields will not reach this
            // type.
            r.Property<Collider, Vector3>("center", c, &Collider::Center, &Collider::Center);
            r.Property("radius", c, &CharacterController::Radius, &CharacterController::Radius);
            r.Property("height", c, &CharacterController::Height, &CharacterController::Height);
            r.Property("skinWidth", c, &CharacterController::SkinWidth,
                       &CharacterController::SkinWidth);
        },
        TemplateFields::EngineName("CharacterController"));
    TemplateFields::Register<Rigidbody, Behaviour>(
        "Rigidbody",
        [](FieldReader& r, Rigidbody& b) {
            r.Property("isKinematic", b, &Rigidbody::IsKinematic, &Rigidbody::IsKinematic);
            r.Property("useGravity", b, &Rigidbody::UseGravity, &Rigidbody::UseGravity);
        },
        TemplateFields::EngineName("Rigidbody"));

    TemplateFields::Register<Animator, Behaviour>(
        "Animator",
        [](FieldReader& r, Animator& a) {
            // The template names the controller by string, so it is read into a local and turned
            // into a controller by Load. An empty string skips the load and leaves the animator's
            // controller as it was.
            std::string controller;
            r.Field("controller", controller);
            if (!controller.empty()) a.Controller(AnimatorController::Load(controller));
            r.Property("speed", a, &Animator::Speed, &Animator::Speed);
        },
        TemplateFields::EngineName("Animator"));
    // The empty lambda still registers the type by name; there are no fields to read.
    TemplateFields::Register<AnimationEventRelay, Behaviour>(
        "AnimationEventRelay", [](FieldReader&, AnimationEventRelay&) {},
        TemplateFields::EngineName("AnimationEventRelay"));

    TemplateFields::Register<NavFloor, Behaviour>(
        "NavFloor",
        [](FieldReader& r, NavFloor& f) {
            r.Property("size", f, &NavFloor::Size, &NavFloor::Size);
        },
        TemplateFields::EngineName("NavFloor"));
    TemplateFields::Register<NavObstacle, Behaviour>(
        "NavObstacle", [](FieldReader&, NavObstacle&) {},
        TemplateFields::EngineName("NavObstacle"));
    TemplateFields::Register<NavPenaltyRegion, Behaviour>(
        "NavPenaltyRegion",
        [](FieldReader& r, NavPenaltyRegion& g) {
            // Starts from the region's current points, so if Field leaves the vector untouched,
            // the setter writes the same points back.
            std::vector<Vector3> points = g.Points();
            r.Field("points", points);
            g.Points(std::move(points));
            r.Property("penalty", g, &NavPenaltyRegion::Penalty, &NavPenaltyRegion::Penalty);
            r.Property("tag", g, &NavPenaltyRegion::Tag, &NavPenaltyRegion::Tag);
            r.Property("applyOnStart", g, &NavPenaltyRegion::ApplyOnStart,
                       &NavPenaltyRegion::ApplyOnStart);
        },
        TemplateFields::EngineName("NavPenaltyRegion"));
    TemplateFields::Register<Seeker, Behaviour>(
        "Seeker",
        [](FieldReader& r, Seeker& s) {
            // Position in the list is the tag number: {0, 500, 1000} gives tag 1 a penalty of 500
            // and tag 2 one of 1000. Tags past the end of a shorter list keep their penalties.
            std::vector<int> penalties;
            r.Field("tagPenalties", penalties);
            const int count = static_cast<int>(penalties.size());
            // Checked before the loop, so a list that is too long throws with no penalty written;
            // exactly kTagCount entries pass.
            if (count > NavTagPenalties::kTagCount)
                throw std::runtime_error("Seeker tagPenalties: " + std::to_string(count) +
                                         " given, at most " +
                                         std::to_string(NavTagPenalties::kTagCount) + " tags");
            for (int tag = 0; tag < count; ++tag)
                s.TagPenalties().Penalty(tag, penalties[static_cast<std::size_t>(tag)]);
        },
        TemplateFields::EngineName("Seeker"));
    TemplateFields::Register<PathFollower, Behaviour>(
        "PathFollower",
        [](FieldReader& r, PathFollower& f) {
            // The values go straight to the accessors, so any range limit has to live there.
            r.Property("maxSpeed", f, &PathFollower::MaxSpeed, &PathFollower::MaxSpeed);
            r.Property("canMove", f, &PathFollower::CanMove, &PathFollower::CanMove);
            r.Property("enableRotation", f, &PathFollower::EnableRotation,
                       &PathFollower::EnableRotation);
            r.Property("rotationSpeed", f, &PathFollower::RotationSpeed,
                       &PathFollower::RotationSpeed);
            r.Property("endReachedDistance", f, &PathFollower::EndReachedDistance,
                       &PathFollower::EndReachedDistance);
        },
        TemplateFields::EngineName("PathFollower"));

    TemplateFields::Register<ParticleSystem, Behaviour>(
        "ParticleSystem",
        [](FieldReader& r, ParticleSystem& p) {
            using P = ParticleSystem;
            // Values are set one by one in this order, so a setter must not rely on a field listed
            // further down.
            r.Property("duration", p, &P::Duration, &P::Duration);
            r.Property("looping", p, &P::Looping, &P::Looping);
            r.Property("playOnAwake", p, &P::PlayOnAwake, &P::PlayOnAwake);
            r.Property("burstCount", p, &P::BurstCount, &P::BurstCount);
            r.Property("rateOverTime", p, &P::RateOverTime, &P::RateOverTime);
            r.Property("startLifetime", p, &P::StartLifetime, &P::StartLifetime);
            r.Property("startSpeed", p, &P::StartSpeed, &P::StartSpeed);
            r.Property("coneAngle", p, &P::ConeAngle, &P::ConeAngle);
            r.Property("gravity", p, &P::Gravity, &P::Gravity);
            r.Property("drag", p, &P::Drag, &P::Drag);
            r.Property("startSize", p, &P::StartSize, &P::StartSize);
            r.Property("endSize", p, &P::EndSize, &P::EndSize);
            r.Property("startColor", p, &P::StartColor, &P::StartColor);
            r.Property("endColor", p, &P::EndColor, &P::EndColor);
            r.Property("maxParticles", p, &P::MaxParticles, &P::MaxParticles);
            // Maps the text in the template to a PrimitiveType. Only the names listed here are
            // offered, so a new shape needs its own entry before a template can use it.
            r.EnumProperty<P, PrimitiveType>("mesh", p, &P::Mesh, &P::Mesh,
                                             {{"Cube", PrimitiveType::Cube},
                                              {"Sphere", PrimitiveType::Sphere},
                                              {"Quad", PrimitiveType::Quad}});
        },
        TemplateFields::EngineName("ParticleSystem"));
}

}  // namespace engine

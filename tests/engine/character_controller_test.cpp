/*
 * Runs walkers through the frame loop and checks where they end up: sliding along a wall, and
 * falling until they land. A Mover on each walker asks the controller for the same velocity in
 * every Update, and the controller turns that into motion, gravity and contact. Neither test
 * builds a floor collider, yet the walkers come to rest at exactly y 0.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"

namespace engine {
namespace {

class CharacterControllerTest : public ObjectTest {
protected:
    // A fixed step makes the result independent of real time: 60 frames are one second.
    CharacterControllerTest() { Time::FixedFrameDelta(1.0f / 60.0f); }
    ~CharacterControllerTest() override {
        // The scene goes while the platform member still exists, since members are destroyed only
        // after this body.
        scene.reset();
        FrameLoop::ClearHooks();
    }
    GameObject* Walker(const std::string& name, Vector3 at) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->Position(at);
        auto* cc = o->AddComponent<CharacterController>();
        cc->Radius(1.1f);
        cc->Height(4.0f);
        // Half the height, so the capsule's bottom is at the object's own position and y 0 means
        // standing on the floor.
        cc->Center({0, 2, 0});
        return o;
    }
    NullPlatform platform;
};

class Mover : public Behaviour {
public:
    Vector3 velocity;
    // Called even with no velocity set, because the falling test gets its gravity through
    // SimpleMove.
    void Update() override { GetComponent<CharacterController>()->SimpleMove(velocity); }
};

TEST_F(CharacterControllerTest, SlidesAlongAWallAndStaysOnTheFloor) {
    GameObject* wall = GameObject::Create("wall");
    wall->GetTransform()->Position({5, 2, 0});
    wall->AddComponent<BoxCollider>()->Size({2, 4, 40});
    GameObject* player = Walker("player", {0, 3, 0});
    player->AddComponent<Mover>()->velocity = {10, 0, 10};
    FrameLoop::Run(platform, {60, 0.0});
    const Vector3 p = player->GetTransform()->Position();
    // The wall is 2 thick around x 5, so its near face is at 4 and the centre stops at 2.9.
    // Unhindered, one second at speed 10 would have reached x 10, as it does along z.
    EXPECT_NEAR(p.x, 4.0f - 1.1f, 0.01f) << "held off the wall by its radius";
    EXPECT_NEAR(p.z, 10.0f, 0.2f) << "the motion along the wall is kept";
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_TRUE(player->GetComponent<CharacterController>()->IsGrounded());
    EXPECT_NEAR(player->GetComponent<CharacterController>()->Velocity().z, 10.0f, 0.01f);
}

TEST_F(CharacterControllerTest, FallsUnderGravityAndLandsOnTheFloor) {
    GameObject* player = Walker("player", {0, 2, 0});
    auto* cc = player->GetComponent<CharacterController>();
    player->AddComponent<Mover>();
    FrameLoop::RunFrame(platform);
    EXPECT_LT(player->GetTransform()->Position().y, 2.0f);
    EXPECT_FALSE(cc->IsGrounded());
    FrameLoop::Run(platform, {120, 0.0});
    EXPECT_EQ(player->GetTransform()->Position().y, 0.0f);
    EXPECT_TRUE(cc->IsGrounded());
}

}  // namespace
}  // namespace engine

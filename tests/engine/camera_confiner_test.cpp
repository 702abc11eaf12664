/*
 * Checks that a camera view is held inside a box on the floor, first by passing positions straight
 * to Confine and then through a virtual camera that drives a real one. Box builds the confiner on
 * its own object, so the second test can switch it off like any other object. Both tests look
 * straight down, where the view's width runs along x and its height along z.
 */
#include "engine/render/camera_confiner.h"

#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "object_fixture.h"

namespace engine {
namespace {

class CameraConfinerTest : public ObjectTest {
protected:
    // The square screen makes the aspect 1, the same value the first test passes to Confine by
    // hand.
    CameraConfinerTest() { Screen::SetSize(500, 500); }
    CameraConfiner* Box(Vector3 min, Vector3 max) {
        auto* confiner = GameObject::Create("bounds")->AddComponent<CameraConfiner>();
        confiner->Min(min);
        confiner->Max(max);
        return confiner;
    }
};

// Looking straight down with a lens of 10 (a view 20 by 20) over a floor 100 by 60.
TEST_F(CameraConfinerTest, TheViewSlidesBackInsideTheBoxOrCentresWhenWider) {
    const CameraConfiner* box = Box({-50, 0, -30}, {50, 0, 30});
    const Quaternion down = Quaternion::Euler(90, 0, 0);
    struct Case {
        const char* where;
        Vector3 at;
        float lens;
        Vector3 expected;
    };
    // At x 48 the view would reach 58, which is 8 past the edge at 50, so the camera slides back
    // to 40. A lens of 40 sees 80 by 80: x may still range from -10 to 10 and keeps its 10, but 80
    // is deeper than the box's 60, so z goes to the box's centre.
    const Case cases[] = {
        {"well inside", {5, 100, 3}, 10, {5, 100, 3}},
        {"past the right edge", {48, 100, 0}, 10, {40, 100, 0}},
        {"past the front edge", {0, 100, -29}, 10, {0, 100, -20}},
        {"past a corner", {-60, 100, 40}, 10, {-40, 100, 20}},
        {"a view deeper than the box", {10, 100, 10}, 40, {10, 100, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = box->Confine(c.at, down, c.lens, 1.f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.where;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.where;
        EXPECT_NEAR(got.z, c.expected.z, 1e-3f) << c.where;
    }
}

// The live virtual camera keeps the main camera inside the enabled confiner, and follows freely
// once the confiner is gone (a world hidden).
TEST_F(CameraConfinerTest, TheVirtualCameraKeepsToTheEnabledConfiner) {
    auto* camera = GameObject::Create("main")->AddComponent<Camera>();
    GameObject* player = GameObject::Create("player");
    auto* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
    rig->Follow(player->GetTransform());
    rig->FollowOffset({0, 50, 0});
    rig->Angles({90, 0, 0});
    rig->OrthographicSize(10);
    CameraConfiner* box = Box({-50, 0, -30}, {50, 0, 30});
    // The camera would sit at z -28 and see down to -38. The box ends at -30, so the nearest
    // allowed z is -20.
    player->GetTransform()->Position({0, 0, -28});
    rig->Apply(*camera);
    EXPECT_NEAR(camera->GetTransform()->Position().z, -20, 1e-3f) << "held at the front edge";
    box->GetGameObject()->SetActive(false);
    rig->Apply(*camera);
    EXPECT_NEAR(camera->GetTransform()->Position().z, -28, 1e-3f) << "on the player again";
}

}  // namespace
}  // namespace engine

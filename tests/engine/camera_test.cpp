/*
 * Checks the mapping between world and screen points, with both kinds of projection and with a
 * partial viewport, and then that a virtual camera passes its pose and lens on to the main camera.
 * The fixture fixes the screen at 540 x 960, because the expected pixels are worked out from that
 * size. MakeCamera gives each test the same tilted and turned camera, so an error in one axis
 * shows up in the others.
 */
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "object_fixture.h"

namespace engine {
namespace {

class CameraTest : public ObjectTest {
protected:
    CameraTest() { Screen::SetSize(540, 960); }
    Camera* MakeCamera(bool orthographic) {
        GameObject* object = GameObject::Create("camera");
        object->Tag("MainCamera");
        auto* camera = object->AddComponent<Camera>();
        camera->Orthographic(orthographic);
        camera->OrthographicSize(8);
        object->GetTransform()->Position({3, 12, -9});
        object->GetTransform()->EulerAngles({50, 30, 0});
        return camera;
    }
};

TEST_F(CameraTest, WorldScreenRoundTripAtAnAngle) {
    const Vector3 points[] = {{0, 0, 0}, {4, 0, 5}, {-6, 2, 10}, {1.5f, -1, -3}, {10, 0, 20}};
    for (bool orthographic : {true, false}) {
        Camera* camera = MakeCamera(orthographic);
        for (const Vector3& p : points) {
            // The z of the screen point is the distance ahead of the camera. The way back needs
            // it, since x and y alone only give a line through the world.
            const Vector3 screen = camera->WorldToScreenPoint(p);
            const Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, p.x, 1e-3f)
                << (orthographic ? "ortho " : "perspective ") << p.ToString();
            EXPECT_NEAR(back.y, p.y, 1e-3f) << p.ToString();
            EXPECT_NEAR(back.z, p.z, 1e-3f) << p.ToString();
        }
        // Switched off so that the first round's camera is not still active beside the second one.
        camera->GetGameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, ForwardPointIsTheScreenCentreAtItsDistance) {
    Camera* camera = MakeCamera(true);
    const Transform* t = camera->GetTransform();
    // The point lands at x 750, beyond the 540 px width, so this also shows that results are not
    // clamped to the screen.
    const Vector3 ahead = t->Position() + t->Forward() * 15.0f + t->Right() * 8.0f;
    const Vector3 screen = camera->WorldToScreenPoint(ahead);
    // 8 units right with an orthographic size of 8 at a 540 x 960 screen: 8 / 16 * 960 px right.
    EXPECT_NEAR(screen.x, 270 + 480, 1e-2f);
    EXPECT_NEAR(screen.y, 480, 1e-2f);
    EXPECT_NEAR(screen.z, 15, 1e-3f);
}

TEST_F(CameraTest, ViewportLimitsThePixelRect) {
    Camera* camera = MakeCamera(true);
    // The rect covers x 270 to 540 and y 0 to 480 in pixels, so its centre is at (405, 240).
    camera->ViewportRect({0.5f, 0, 0.5f, 0.5f});
    const Vector3 centre = camera->WorldToScreenPoint(camera->GetTransform()->Position() +
                                                      camera->GetTransform()->Forward() * 5.0f);
    EXPECT_NEAR(centre.x, 405, 1e-2f);
    EXPECT_NEAR(centre.y, 240, 1e-2f);
}

TEST_F(CameraTest, VirtualCameraHandsItsPoseAndLensToTheMainCamera) {
    // Starts as a perspective camera of size 8, so both the switch to orthographic and the size
    // 6.5 must come from the rig.
    Camera* camera = MakeCamera(false);
    GameObject* target = GameObject::Create("Follow");
    target->GetTransform()->Position({2, 0, 4});
    auto* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
    rig->Follow(target->GetTransform());
    rig->FollowOffset({0, 10, -8});
    rig->Angles({50, 0, 0});
    rig->OrthographicSize(6.5f);
    rig->LateUpdate();
    // The offset is added along the world axes and is not turned by the rig's pitch: (2, 0, 4) +
    // (0, 10, -8) = (2, 10, -4).
    EXPECT_EQ(camera->GetTransform()->Position(), Vector3(2, 10, -4));
    EXPECT_NEAR(camera->GetTransform()->EulerAngles().x, 50, 1e-3f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.5f);
}

}  // namespace
}  // namespace engine

/*
 * Tests three camera helpers against one main camera in an otherwise empty scene: a billboard, a
 * camera that copies another, and an assist object that takes over only the yaw. No frame loop
 * runs here, so the tests call Awake, Start, Update and LateUpdate themselves, in the order the
 * components need.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/support/log_capture.h"
#include "support/global_state.h"
#include "ui/camera/camera_assist_component.h"
#include "ui/camera/control_camera_info.h"
#include "ui/camera/follow_camera_component.h"
#include "ui/camera/look_camera.h"

namespace {

using engine::Vector3;

// A bare scene with a main camera looking down at 50 degrees, turned `yaw` about the vertical.
class CameraComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be active before the objects are created, as Create is called without
        // naming a scene.
        engine::Scene::SetActive(scene.get());
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->Tag("MainCamera");
        main = object->AddComponent<engine::Camera>();
        main->Orthographic(true);
        main->OrthographicSize(33.f);
        // Pitch 50 and yaw 30 differ from each other and from zero, so a component that copies the
        // wrong angle is noticed.
        object->GetTransform()->SetPositionAndRotation({4.f, 100.f, -84.f},
                                                       engine::Quaternion::Euler(50.f, 30.f, 0.f));
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed before the global state they may use
        // is reset.
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(Vector3::Distance(a, b), 0.f, 1e-4f) << a.x << "," << a.y << "," << a.z;
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Cameras");
    engine::Camera* main = nullptr;
};

TEST_F(CameraComponentsTest, ABillboardFacesTheCameraOrAwayFromIt) {
    for (const bool back : {false, true}) {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        // Kept inactive until isLookBack is set, so that nothing run on activation sees the
        // default value.
        object->SetActive(false);
        object->AddComponent<LookCamera>()->isLookBack = back;
        object->SetActive(true);
        object->GetComponent<LookCamera>()->Start();
        const Vector3 cameraForward = main->GetTransform()->Forward();
        // Looking back means sharing the camera's forward direction; otherwise the billboard's
        // forward is the exact opposite and points at the viewer.
        ExpectNear(object->GetTransform()->Forward(), back ? cameraForward : cameraForward * -1.f);
    }
}

TEST_F(CameraComponentsTest, TheFollowingCameraCopiesPoseProjectionAndLensSize) {
    engine::GameObject* object = engine::GameObject::Create("Effects Camera");
    auto* copy = object->AddComponent<engine::Camera>();
    auto* follow = object->AddComponent<FollowCameraComponent>();
    follow->Awake();
    // The source is assigned after Awake and before LateUpdate, which does the copying; the copy's
    // own lens size is never set in the test, so the 33 can only come from the main camera.
    follow->FollowCamera = main;
    follow->LateUpdate();
    ExpectNear(object->GetTransform()->Position(), main->GetTransform()->Position());
    EXPECT_NEAR(engine::Quaternion::Angle(object->GetTransform()->Rotation(),
                                          main->GetTransform()->Rotation()),
                0.f, 1e-3f);
    EXPECT_TRUE(copy->Orthographic());
    EXPECT_FLOAT_EQ(copy->OrthographicSize(), 33.f);
}

TEST_F(CameraComponentsTest, TheCameraAssistOnlyKeepsItsYawWithTheMainCamera) {
    // The capture has to exist before Start, or the message searched for at the end could be
    // missed.
    testsupport::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("CameraAssist");
    // The object begins with pitch 10 and yaw 0. After the update the yaw must be the main
    // camera's 30, while the pitch stays 10 instead of becoming 50.
    object->GetTransform()->EulerAngles({10.f, 0.f, 0.f});
    auto* assist = object->AddComponent<CameraAssistComponent>();
    assist->Start();
    assist->Update();
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 30.f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->EulerAngles().x, 10.f, 1e-3f);
    ASSERT_NE(assist->Controller(), nullptr);
    EXPECT_TRUE(assist->Controller()->Orthographic());
    EXPECT_EQ(assist->Controller()->Target(), nullptr);
    ASSERT_NE(assist->Controller()->MoveNode(), nullptr);
    EXPECT_EQ(assist->Controller()->MoveNode()->Name(), "moveNode");
    // Destroyed at once rather than queued, so the next line can check that the controller holds
    // no dangling pointer to the node.
    engine::Object::DestroyImmediate(assist->Controller()->MoveNode()->GetGameObject());
    EXPECT_EQ(assist->Controller()->MoveNode(), nullptr) << "a destroyed node reads as none";
    bool reported = false;
    for (const std::string& line : log.Lines())
        reported = reported || line.find("Event component is invalid.") != std::string::npos;
    EXPECT_TRUE(reported) << "no event component in this scene";
}

}  // namespace

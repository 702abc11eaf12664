#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "object_fixture.h"

namespace engine {
namespace {

class CanvasTest : public ObjectTest {
protected:
    CanvasTest() { Screen::SetSize(540, 960); }
};

TEST_F(CanvasTest, CameraCanvasSitsInFrontOfItsCameraAndCoversTheView) {
    GameObject* eye = GameObject::Create("ui camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->Orthographic(true);
    camera->OrthographicSize(5);
    eye->GetTransform()->Position({10, 0, 0});
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->WorldCamera(camera);
    canvas->PlaneDistance(50);
    canvas->UpdateLayout();
    const auto corners = canvas->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
    const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-2f);
    EXPECT_NEAR(topRight.x, 540, 1e-2f);
    EXPECT_NEAR(topRight.y, 960, 1e-2f);
    EXPECT_NEAR(bottomLeft.z, 50, 1e-3f);
}

TEST_F(CanvasTest, DestroyedReferencesReadAsNone) {
    GameObject* eye = GameObject::Create("ui camera");
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->WorldCamera(eye->AddComponent<Camera>());
    EXPECT_FALSE(canvas->DrawsAsOverlay());
    GameObject* target = GameObject::Create("follow");
    auto* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
    rig->Follow(target->GetTransform());

    Object::DestroyImmediate(eye);
    Object::DestroyImmediate(target);
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    EXPECT_TRUE(canvas->DrawsAsOverlay()) << "a canvas whose camera is gone falls back to overlay";
    canvas->UpdateLayout();
    EXPECT_EQ(rig->Follow(), nullptr);
    rig->LateUpdate();
}

}  // namespace
}  // namespace engine

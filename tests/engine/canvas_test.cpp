/*
 * Checks how a canvas places itself and its child rects: in front of a camera, as an overlay once
 * that camera is destroyed, and again after each change to a laid-out tree. It also checks which
 * canvas in a hierarchy counts as the root. The layout tests call UpdateLayout by hand, since no
 * frame loop runs here, and read positions only afterwards. Expected numbers follow from the 540 x
 * 960 screen set by the fixture.
 */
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
    // Away from the origin, so a canvas that ignored its camera's position would miss the expected
    // corners.
    eye->GetTransform()->Position({10, 0, 0});
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->WorldCamera(camera);
    canvas->PlaneDistance(50);
    canvas->UpdateLayout();
    // Corner 0 is the bottom left and corner 2 the top right. Projected back through the camera
    // they must hit the screen's own corners, at a depth equal to the plane distance.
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

    // Both are destroyed while the canvas and the rig still refer to them, so the getters below
    // must notice it by themselves.
    Object::DestroyImmediate(eye);
    Object::DestroyImmediate(target);
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    EXPECT_TRUE(canvas->DrawsAsOverlay()) << "a canvas whose camera is gone falls back to overlay";
    // Has no expectation of its own: layout must simply get through without a camera, as
    // LateUpdate below must without a target.
    canvas->UpdateLayout();
    EXPECT_EQ(rig->Follow(), nullptr);
    rig->LateUpdate();
}

// A laid-out canvas is left alone until something that moves its rects changes; each such
// change must still reach the rects at the next layout.
TEST_F(CanvasTest, LayoutFollowsEveryChangeThatMovesARect) {
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", canvas->GetTransform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SizeDelta({200, 100});
    GameObject* corner = GameObject::Create("corner", panel->GetTransform());
    auto* cornerRect = corner->AddComponent<RectTransform>();
    cornerRect->AnchorMin({1, 1});
    cornerRect->AnchorMax({1, 1});
    cornerRect->AnchoredPosition({-10, -10});
    canvas->UpdateLayout();
    const auto cornerAt = [&] { return corner->GetTransform()->LocalPosition(); };
    // The panel is 200 x 100 around its central pivot, so its top right corner is at (100, 50).
    // The offset of -10 on each axis gives (90, 40).
    EXPECT_EQ(cornerAt(), Vector3(90, 40, 0));

    struct Change {
        const char* what;
        void (*apply)(RectTransform& panel);
        Vector3 expected;
    };
    // The changes build on each other, so their order matters. Growing to 300 gives 150 - 10 =
    // 140. With the pivot at the bottom left, positions are measured from there: 300 - 10 = 290
    // and 100 - 10 = 90. Stretched, the panel is 540 x 960, hence (530, 950), and pulling its
    // right edge in by 100 leaves 430.
    const Change changes[] = {
        {"the panel grows",
         [](RectTransform& p) {
             p.SizeDelta({300, 100});
         },
         {140, 40, 0}},
        {"its pivot moves",
         [](RectTransform& p) {
             p.Pivot({0, 0});
         },
         {290, 90, 0}},
        {"it is stretched over the screen", [](RectTransform& p) { p.Stretch(); }, {530, 950, 0}},
        {"its corners are set",
         [](RectTransform& p) {
             p.OffsetMax({-100, 0});
         },
         {430, 950, 0}},
    };
    for (const Change& change : changes) {
        change.apply(*panelRect);
        canvas->UpdateLayout();
        EXPECT_EQ(cornerAt(), change.expected) << change.what;
    }

    // Moved under another parent of another size, the corner keeps to the new parent's corner.
    GameObject* bar = GameObject::Create("bar", canvas->GetTransform());
    auto* barRect = bar->AddComponent<RectTransform>();
    barRect->SizeDelta({60, 20});
    canvas->UpdateLayout();
    // Neither rect changes its own settings here, so the move alone has to trigger a new layout.
    // The bar's corner is at (30, 10) from its centre, and less 10 on each axis that is (20, 0).
    corner->GetTransform()->SetParent(bar->GetTransform(), false);
    canvas->UpdateLayout();
    EXPECT_EQ(cornerAt(), Vector3(20, 0, 0)) << "moved under the bar";
}

// A canvas below an enabled canvas is not a root; disabling, re-enabling or leaving the one
// above is seen at once.
TEST_F(CanvasTest, ARootCanvasIsOneWithNoEnabledCanvasAbove) {
    auto* outer = GameObject::Create("outer")->AddComponent<Canvas>();
    // A plain object between the two canvases, so the search must go further up than the direct
    // parent.
    GameObject* middle = GameObject::Create("middle", outer->GetTransform());
    auto* inner = GameObject::Create("inner", middle->GetTransform())->AddComponent<Canvas>();
    EXPECT_FALSE(inner->IsRootCanvas());
    outer->Enabled(false);
    EXPECT_TRUE(inner->IsRootCanvas()) << "the canvas above is off";
    outer->Enabled(true);
    EXPECT_FALSE(inner->IsRootCanvas()) << "on again";
    // Moves the parent rather than the inner canvas itself, so an answer remembered by the inner
    // canvas would go stale.
    middle->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(inner->IsRootCanvas()) << "moved out from under it";
    middle->AddComponent<Canvas>();
    EXPECT_FALSE(inner->IsRootCanvas()) << "a canvas added above";
}

}  // namespace
}  // namespace engine

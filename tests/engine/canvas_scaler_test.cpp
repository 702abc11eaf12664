/*
 * Checks the scale factor a canvas gets from the screen size and a reference resolution of 750 x
 * 1334. The first test runs a whole canvas through several screen sizes and follows the scale down
 * to the pixel corners of a child bar. The second asks a bare scaler for its factor, with no
 * canvas or screen involved.
 */
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "object_fixture.h"

namespace engine {
namespace {

class CanvasScalerTest : public ObjectTest {
protected:
    // The screen size is static and outlives the test, so the 540 x 960 size is put back for
    // whatever runs next.
    ~CanvasScalerTest() override { Screen::SetSize(540, 960); }
};

struct ScreenCase {
    int width, height;
    float scale;  // expand against 750 x 1334
};

TEST_F(CanvasScalerTest, ExpandKeepsTheWholeReferenceVisible) {
    // Expand takes the smaller of width / 750 and height / 1334. For 540 x 960 these are 0.7200
    // and 0.7196, so height decides by a narrow margin.
    const ScreenCase cases[] = {
        {540, 960, 960.0f / 1334.0f},  // the default window: height decides
        {1080, 1920, 1920.0f / 1334.0f},
        {1334, 750, 750.0f / 1334.0f},  // landscape: height decides
        {1000, 1334, 1.0f},             // wider than the reference: height decides
        {375, 1334, 0.5f},              // narrower: width decides
    };
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({750, 1334});
    scaler->MatchMode(CanvasScaler::ScreenMatchMode::Expand);
    GameObject* bar = GameObject::Create("top bar", root->GetTransform());
    auto* barRect = bar->AddComponent<RectTransform>();
    barRect->AnchorMin({0, 1});
    barRect->AnchorMax({1, 1});
    barRect->Pivot({0.5f, 1});
    // The anchors already span the parent's width, so 0 adds nothing to it. The height is 100
    // canvas units, which is 50 px at a scale of 0.5.
    barRect->SizeDelta({0, 100});
    barRect->AnchoredPosition({0, 0});

    for (const ScreenCase& c : cases) {
        // The same canvas is used for every size, so each layout has to pick up the new screen.
        Screen::SetSize(c.width, c.height);
        auto* canvas = root->GetComponent<Canvas>();
        canvas->UpdateLayout();
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << at;
        const Rect rect = root->GetComponent<RectTransform>()->GetRect();
        // The root rect is in canvas units, and multiplying by the scale must give the screen's
        // pixels back.
        EXPECT_NEAR(rect.width * c.scale, static_cast<float>(c.width), 0.01f) << at;
        EXPECT_NEAR(rect.height * c.scale, static_cast<float>(c.height), 0.01f) << at;
        // The stretched bar spans the screen's width and hugs its top edge, in pixels.
        const auto corners = barRect->GetWorldCorners();
        // Corners run from the bottom left clockwise: 0 bottom left, 1 top left, 2 top right.
        EXPECT_NEAR(corners[1].y, static_cast<float>(c.height), 0.01f) << at;
        EXPECT_NEAR(corners[0].y, static_cast<float>(c.height) - 100 * c.scale, 0.01f) << at;
        EXPECT_NEAR(corners[2].x - corners[1].x, static_cast<float>(c.width), 0.01f) << at;
    }
}

TEST_F(CanvasScalerTest, MatchModesAgainstTheReference) {
    CanvasScaler scaler;
    scaler.UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.ReferenceResolution({750, 1334});
    // Twice the reference width at the same height, so the two ratios are 2 and 1 and each mode's
    // choice can be told apart. Shrink takes the larger one.
    const Vector2 wide{1500, 1334};
    scaler.MatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_NEAR(scaler.ScaleFactorFor(wide), 2.0f, 1e-5f);
    scaler.MatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler.MatchWidthOrHeight(0.0f);
    EXPECT_NEAR(scaler.ScaleFactorFor(wide), 2.0f, 1e-5f);
    scaler.MatchWidthOrHeight(1.0f);
    EXPECT_NEAR(scaler.ScaleFactorFor(wide), 1.0f, 1e-5f);
    scaler.MatchWidthOrHeight(0.5f);
    // Halfway is the geometric mean, sqrt(2 * 1) = 1.414, not the average 1.5.
    EXPECT_NEAR(scaler.ScaleFactorFor(wide), 1.41421f, 1e-4f);
}

}  // namespace
}  // namespace engine

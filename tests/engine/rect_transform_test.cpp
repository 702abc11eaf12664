/*
 * Checks where a rect transform puts its world corners, given its anchors, pivot, anchored
 * position and size delta. Each test builds a 400 x 300 parent and hangs children under it;
 * MakeChild copies a case's placement into a new component, and ExpectCorners compares the corners
 * it reports with a min and max worked out by hand. The later tests vary one thing, such as the
 * offsets, the parent's placement or size, or the anchors, and check what must stay the same.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "object_fixture.h"

namespace engine {
namespace {

struct LayoutCase {
    const char* name;
    // Anchors are fractions of the parent's rect and pivot is a fraction of the rect's own size,
    // with (0, 0) at the bottom left; anchored and sizeDelta are in the parent's units.
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 min, max;  // expected world corners in a 400 x 300 parent centred on the origin
};

class RectTransformTest : public ObjectTest {
protected:
    // Sets only the size. The expected corners rely on the default pivot and placement leaving the
    // parent centred on the origin.
    RectTransform* MakeParent(Vector2 size) {
        GameObject* object = GameObject::Create("parent");
        auto* rect = object->AddComponent<RectTransform>();
        rect->SizeDelta(size);
        return rect;
    }
    // Reads only the placement fields, so tests that state their corners separately can leave min
    // and max as {}.
    RectTransform* MakeChild(RectTransform* parent, const LayoutCase& c) {
        GameObject* object = GameObject::Create("child", parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->AnchorMin(c.anchorMin);
        rect->AnchorMax(c.anchorMax);
        rect->Pivot(c.pivot);
        rect->SizeDelta(c.sizeDelta);
        rect->AnchoredPosition(c.anchored);
        return rect;
    }
    static void ExpectCorners(const RectTransform& rect, Vector2 min, Vector2 max,
                              const char* name) {
        const auto corners = rect.GetWorldCorners();
        // The order is bottom left, top left, top right, bottom right; a result with the right
        // extents but another starting corner fails.
        const Vector3 expected[4] = {
            {min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[static_cast<std::size_t>(i)].x, expected[i].x, 1e-3f)
                << name << " corner " << i;
            EXPECT_NEAR(corners[static_cast<std::size_t>(i)].y, expected[i].y, 1e-3f)
                << name << " corner " << i;
        }
    }
};

TEST_F(RectTransformTest, CornersFollowAnchorsPivotAndOffsets) {
    // Size is the anchor span plus sizeDelta, and the pivot point lies at the anchored offset from
    // the anchors. In "left column" the width is 0 + 100, the height is 300 - 100 = 200, and the
    // pivot lands at x = -200 + 12 = -188, y = 0, which gives (-188, -100) to (-88, 100).
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25},
         {50, 25}},
        {"moved centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {-20, -45},
         {80, 5}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -150}, {200, 150}},
        {"stretch smaller",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -60},
         {-180, -120},
         {180, 120}},
        {"top right, pivot top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {80, 40},
         {110, 100},
         {190, 140}},
        {"bottom left, pivot bottom left",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {50, 50},
         {-195, -145},
         {-145, -95}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 60}, {-190, 90}, {190, 150}},
        {"left column, pivot left",
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {12, 0},
         {100, -100},
         {-188, -100},
         {-88, 100}},
        {"anchor span with pivot",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 40},
         {-100, 0},
         {100, 40}},
    };
    RectTransform* parent = MakeParent({400, 300});
    for (const LayoutCase& c : cases) ExpectCorners(*MakeChild(parent, c), c.min, c.max, c.name);
}

TEST_F(RectTransformTest, OffsetsWriteTheStretchedCorners) {
    RectTransform* parent = MakeParent({400, 300});
    RectTransform* child =
        MakeChild(parent, {"", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, {}});
    // Offsets count from the anchor corners: the minimum becomes (-200 + 10, -150 + 20) and the
    // maximum (200 - 30, 150 - 40).
    child->OffsetMin({10, 20});
    child->OffsetMax({-30, -40});
    ExpectCorners(*child, {-190, -130}, {170, 110}, "insets");
    EXPECT_NEAR(child->OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(child->OffsetMax().y, -40, 1e-4f);
}

TEST_F(RectTransformTest, WorldCornersIncludeTheParentsPlacement) {
    RectTransform* parent = MakeParent({400, 300});
    parent->GetTransform()->Position({1000, 500, 7});
    parent->GetTransform()->LocalScale({2, 2, 2});
    RectTransform* child =
        MakeChild(parent, {"", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {}, {}});
    // In the parent's own units the child spans (100, 100) to (200, 150). The scale of 2 applies
    // before the position is added.
    ExpectCorners(*child, {1000 + 2 * 100, 500 + 2 * 100}, {1000 + 2 * 200, 500 + 2 * 150},
                  "scaled parent");
    EXPECT_NEAR(child->GetWorldCorners()[0].z, 7, 1e-4f);
}

TEST_F(RectTransformTest, ResizedParentKeepsTheAnchoredPositionOnLayout) {
    RectTransform* parent = MakeParent({400, 300});
    RectTransform* corner =
        MakeChild(parent, {"", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {}, {}});
    parent->SizeDelta({600, 500});
    // The parent's top right corner moves from (200, 150) to (300, 250), so the pivot goes to
    // (290, 240) and the 80 x 40 size puts the minimum at (210, 200).
    corner->ApplyLayout();
    ExpectCorners(*corner, {210, 200}, {290, 240}, "after resize");
    EXPECT_NEAR(corner->AnchoredPosition().x, -10, 1e-4f);
}

TEST_F(RectTransformTest, ChangingAnchorsKeepsAnchoredPositionAndSize) {
    RectTransform* parent = MakeParent({400, 300});
    RectTransform* child = MakeChild(
        parent, {"", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {100, 50}, {}, {}});
    child->AnchorMin({0, 0});
    child->AnchorMax({0, 0});
    EXPECT_NEAR(child->AnchoredPosition().x, 20, 1e-4f);
    // The pivot is now 20 right of the parent's bottom left corner, at (-180, -150), with half of
    // 100 x 50 on either side.
    ExpectCorners(*child, {-230, -175}, {-130, -125}, "re-anchored");
}

}  // namespace
}  // namespace engine

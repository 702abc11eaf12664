/*
 * Checks the geometry that a UI image builds for filled and sliced drawing. Each test makes a 200
 * x 100 image, sets its options, has it write its triangles into a vector, and then measures that
 * vector instead of comparing vertices one by one. Filled meshes are judged by bounding box and
 * area together, sliced ones by their distinct x positions and texture coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "object_fixture.h"

namespace engine {
namespace {

struct Bounds {
    // Starts inside out, so the first vertex replaces all four limits. An empty mesh keeps min
    // above max and cannot match an expected box by accident.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

Bounds Extent(const std::vector<UiVertex>& vertices) {
    Bounds b;
    for (const UiVertex& v : vertices) {
        b.minX = std::min(b.minX, v.position[0]);
        b.maxX = std::max(b.maxX, v.position[0]);
        b.minY = std::min(b.minY, v.position[1]);
        b.maxY = std::max(b.maxY, v.position[1]);
    }
    return b;
}

// Twice the covered area of the triangles.
float Area(const std::vector<UiVertex>& v) {
    float area = 0;
    // Three vertices make one triangle. Adding to i, rather than subtracting from the unsigned
    // size, keeps an empty vector from wrapping round.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const float ax = v[i + 1].position[0] - v[i].position[0],
                    ay = v[i + 1].position[1] - v[i].position[1];
        const float bx = v[i + 2].position[0] - v[i].position[0],
                    by = v[i + 2].position[1] - v[i].position[1];
        // fabs makes both windings count alike. Overlapping triangles add up, so a mesh with the
        // right bounds but doubled triangles still fails the area check.
        area += std::fabs(ax * by - ay * bx);
    }
    return area * 0.5f;
}

class ImageTest : public ObjectTest {
protected:
    // A 200 x 100 image centred on the origin.
    Image* MakeImage() {
        GameObject* object = GameObject::Create("image");
        object->AddComponent<RectTransform>()->SizeDelta({200, 100});
        return object->AddComponent<Image>();
    }
    static std::vector<UiVertex> Mesh(const Image& image) {
        std::vector<UiVertex> out;
        image.BuildMesh(out);
        return out;
    }
};

TEST_F(ImageTest, FillsCoverTheirShareOfTheRect) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Bounds expected;
        float area;
    };
    // The rect spans -100 to 100 in x and -50 to 50 in y. Filling 0.3 from the left covers 60 of
    // 200 units, so x ends at -40 and the area is 60 * 100 = 6000. A clockwise quarter from the
    // right sweeps downwards and covers the lower right quadrant, 100 * 50 = 5000.
    const Case cases[] = {
        {"horizontal from the left",
         Image::FillMethod::Horizontal,
         Image::Left,
         true,
         0.3f,
         {-100, -50, -40, 50},
         6000},
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         Image::Right,
         true,
         0.25f,
         {50, -50, 100, 50},
         5000},
        {"vertical from the top",
         Image::FillMethod::Vertical,
         Image::Top,
         true,
         0.5f,
         {-100, 0, 100, 50},
         10000},
        {"radial half clockwise from the top",
         Image::FillMethod::Radial360,
         Image::RadialTop,
         true,
         0.5f,
         {0, -50, 100, 50},
         10000},
        {"radial half counter-clockwise from the top",
         Image::FillMethod::Radial360,
         Image::RadialTop,
         false,
         0.5f,
         {-100, -50, 0, 50},
         10000},
        {"radial quarter clockwise from the right",
         Image::FillMethod::Radial360,
         Image::RadialRight,
         true,
         0.25f,
         {0, -50, 100, 0},
         5000},
        {"radial full",
         Image::FillMethod::Radial360,
         Image::RadialBottom,
         true,
         1.0f,
         {-100, -50, 100, 50},
         20000},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage();
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->FillOriginValue(c.origin);
        image->FillClockwise(c.clockwise);
        image->FillAmount(c.amount);
        const std::vector<UiVertex> mesh = Mesh(*image);
        const Bounds b = Extent(mesh);
        EXPECT_NEAR(b.minX, c.expected.minX, 0.01f) << c.name;
        EXPECT_NEAR(b.minY, c.expected.minY, 0.01f) << c.name;
        EXPECT_NEAR(b.maxX, c.expected.maxX, 0.01f) << c.name;
        EXPECT_NEAR(b.maxY, c.expected.maxY, 0.01f) << c.name;
        EXPECT_NEAR(Area(mesh), c.area, 1.0f) << c.name;
    }
    Image* empty = MakeImage();
    empty->SetType(Image::Type::Filled);
    empty->FillAmount(-2.0f);
    // A negative amount counts as nothing filled and gives no vertices at all, not a mirrored or
    // degenerate mesh.
    EXPECT_TRUE(Mesh(*empty).empty());
}

TEST_F(ImageTest, SlicedKeepsTheBorderUnscaled) {
    auto texture = std::make_shared<Texture>(64, 64);
    Image* image = MakeImage();
    image->SetSprite(Sprite::Create(texture, "panel", Vector4(24, 24, 24, 24)));
    image->SetType(Image::Type::Sliced);
    const std::vector<UiVertex> mesh = Mesh(*image);
    // Nine patches of two triangles each, 54 vertices without sharing.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    std::vector<float> xs;
    for (const UiVertex& v : mesh) xs.push_back(v.position[0]);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Borders of 24 units put the inner edges at -100 + 24 = -76 and 100 - 24 = 76; only the
    // middle column stretches with the rect.
    EXPECT_EQ(xs, (std::vector<float>{-100, -76, 76, 100}));
    // The inner edge of the left border sits at 24 of 64 texels.
    for (const UiVertex& v : mesh) {
        if (v.position[0] == -76) { EXPECT_NEAR(v.uv[0], 24.0f / 64.0f, 1e-5f); }
    }
    // A rect thinner than both borders shares its height between them.
    image->GetRectTransform()->SizeDelta({200, 30});
    // Top and bottom borders ask for 24 + 24 = 48 units but the rect is 30 high, so unshrunk
    // borders would overlap or stick out.
    const Bounds b = Extent(Mesh(*image));
    EXPECT_NEAR(b.maxY - b.minY, 30, 1e-4f);
}

}  // namespace
}  // namespace engine

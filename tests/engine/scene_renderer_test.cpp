/*
 * Renders scenes in a real window, saves a screenshot as PNG and judges the picture by its pixels.
 * The fixture opens a 540 x 960 window, or skips the test when there is no display. RenderedFrame
 * loads the saved file back and answers questions about single pixels, dark areas and the number
 * of colours. The first test places interface elements at known canvas positions, converts those
 * to screen pixels and checks that each one shows up there and not beside it; the second only
 * checks that the demo scene draws something varied.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/app/demo_scene.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "object_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

struct Pixel {
    // Held as int so that channels can be added and shifted without wrapping at 255.
    int r, g, b;
};

class RenderedFrame {
public:
    explicit RenderedFrame(const std::string& path) : m_Texture(ImageFile::LoadPng(path)) {}
    // Must be true before the other methods are called, as they use the texture unchecked.
    bool Loaded() const { return m_Texture != nullptr; }
    // Screen pixels from the bottom-left corner, as the texture keeps them.
    Pixel At(int x, int y) const {
        // Four bytes per pixel, row by row: (5, 5) in a 540-wide frame starts at (5 * 540 + 5) * 4
        // = 10820. The coordinates aren't checked, so callers must stay inside the frame.
        const auto i = static_cast<std::size_t>((y * m_Texture->Width() + x) * 4);
        const auto& p = m_Texture->Pixels();
        return {p[i], p[i + 1], p[i + 2]};
    }
    // Covers x0 to x1 and y0 to y1 without the upper ends. The limit of 200 on the channel sum
    // accepts black text but not the panel (about 726), the red ring (about 282) or the background
    // (357).
    int CountDark(int x0, int y0, int x1, int y1) const {
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Pixel p = At(x, y); p.r + p.g + p.b < 200) ++dark;
        return dark;
    }
    // Samples every third pixel both ways and packs the channels into one number, so the result is
    // a lower bound on the colours present.
    int DistinctColours() const {
        std::set<int> colours;
        for (int y = 0; y < m_Texture->Height(); y += 3)
            for (int x = 0; x < m_Texture->Width(); x += 3) {
                const Pixel p = At(x, y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        return static_cast<int>(colours.size());
    }

private:
    std::unique_ptr<Texture> m_Texture;
};

// Mesa's software rasterizer keeps a few blocks (in code it generates at run time) until the
// process ends; the leak checker cannot name them, so it is told to look away while GL runs.
class LeakCheckPause {
public:
    LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // A copy's destructor would enable checking a second time without a matching disable.
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

class SceneRendererTest : public ObjectTest {
protected:
    void SetUp() override {
        // Skipping or failing in SetUp keeps the test body from running without a window.
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "No X display (DISPLAY unset): the real-window test needs Xvfb; run it "
                            "through ./test";
        ASSERT_TRUE(platform.Open("render test", {540, 960}, false));
    }
    std::string TempPng(const std::string& name) const {
        return (std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()) + ".png"))
            .string();
    }
    // Declared before the platform so that it is built first and destroyed last, which keeps the
    // platform's own setup and teardown inside the pause.
    LeakCheckPause pause;
    SdlPlatform platform;
};

// Anchors and pivot keep their defaults, so positions count from the parent's centre; the pixel
// checks depend on that.
RectTransform* Node(Transform* parent, Vector2 anchored, Vector2 size) {
    GameObject* object = GameObject::Create("node", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SizeDelta(size);
    rect->AnchoredPosition(anchored);
    return rect;
}

TEST_F(SceneRendererTest, PanelTextAndRadialFillLandWhereTheirRectsSay) {
    GameObject* eye = GameObject::Create("camera");
    eye->Tag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->Orthographic(true);
    camera->BackgroundColor({0.2f, 0.4f, 0.8f, 1.0f});
    // Five up and five back with a 45 degree pitch aims the camera at the box at the origin.
    camera->GetTransform()->Position({0, 5, -5});
    camera->GetTransform()->EulerAngles({45, 0, 0});
    GameObject::Create("box")->AddComponent<MeshRenderer>(PrimitiveType::Cube,
                                                          Color(1, 0.8f, 0.2f, 1));

    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();  // overlay: canvas units are screen pixels / scale
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({750, 1334});
    scaler->MatchMode(CanvasScaler::ScreenMatchMode::Expand);
    RectTransform* panel = Node(root->GetTransform(), {0, 0}, {600, 500});
    panel->GetGameObject()->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    RectTransform* label = Node(panel->GetTransform(), {0, 150}, {400, 80});
    auto* text = label->GetGameObject()->AddComponent<Text>();
    text->SetText("HELLO");
    text->FontSize(60);
    text->SetColor(Color::black());
    text->Alignment(TextAnchor::MiddleCenter);
    RectTransform* ring = Node(panel->GetTransform(), {0, -100}, {200, 200});
    auto* fill = ring->GetGameObject()->AddComponent<Image>();
    fill->SetColor({0.9f, 0.1f, 0.1f, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->FillOriginValue(Image::RadialTop);
    fill->FillAmount(0.25f);

    const std::string path = TempPng("smoke");
    ASSERT_TRUE(platform.Screenshot(path));
    RenderedFrame frame(path);
    ASSERT_TRUE(frame.Loaded());
    std::filesystem::remove(path);
    EXPECT_GT(frame.DistinctColours(), 20) << "the frame looks blank";

    // 540 x 960 against 750 x 1334 (expand): scale 0.72, centre (270, 480).
    const float s = 540.0f / 750.0f;
    // Takes units from the canvas centre: sx(-200) is 270 - 144 = 126.
    auto sx = [&](float x) { return static_cast<int>(270 + x * s); };
    auto sy = [&](float y) { return static_cast<int>(480 + y * s); };
    // The label is centred at y = 150 and is 80 high, so it spans 110 to 190.
    EXPECT_GT(frame.CountDark(sx(-200), sy(110), sx(200), sy(190)), 300)
        << "no text inside the label's rect";
    // This band lies between the ring's top at 0 and the label's bottom at 110, and within the
    // panel's 300 units either side, so only the light panel should show.
    EXPECT_EQ(frame.CountDark(sx(-290), sy(40), sx(290), sy(100)), 0)
        << "dark pixels below the label's rect";
    EXPECT_EQ(frame.CountDark(sx(-290), sy(200), sx(290), sy(240)), 0)
        << "dark pixels above the label's rect";

    // A quarter fill clockwise from the top is the upper right quarter.
    const Pixel upperRight = frame.At(sx(50), sy(-50));
    // The ring's centre is at (0, -100), so each sample lies 50 units from it on both axes. Where
    // the fill is absent the panel shows through, with a green of about 242 against the fill's 26.
    const Pixel upperLeft = frame.At(sx(-50), sy(-50));
    const Pixel lowerRight = frame.At(sx(50), sy(-150));
    EXPECT_GT(upperRight.r, 200);
    EXPECT_LT(upperRight.g, 60);
    EXPECT_GT(upperLeft.g, 200) << "the fill ran counter-clockwise";
    EXPECT_GT(lowerRight.g, 200) << "the fill went past a quarter";
    // Outside the panel: the camera's background and the box.
    const Pixel corner = frame.At(5, 5);
    // The background's blue is 0.8 * 255 = 204; the panel starts only at about x = 54, y = 300.
    EXPECT_NEAR(corner.b, 204, 3);
}

TEST_F(SceneRendererTest, DemoSceneDraws) {
    DemoScene::Build(std::string(SALON_ASSETS_DIR) + "/Sprites");
    // When this variable is set, the picture goes to that path and is kept for viewing.
    const char* keep = std::getenv("SALON_DEMO_SCREENSHOT");
    const std::string path = keep != nullptr ? keep : TempPng("demo");
    ASSERT_TRUE(platform.Screenshot(path));
    RenderedFrame frame(path);
    ASSERT_TRUE(frame.Loaded());
    if (keep == nullptr) std::filesystem::remove(path);
    EXPECT_GT(frame.DistinctColours(), 50);
}

}  // namespace
}  // namespace engine

/*
 * Loads JSON templates from a temporary resource folder and checks that the registered component
 * types turn their fields into the right state. One test builds a whole form with numbers,
 * vectors, colours, enum names, a sprite and references, clones it and reads everything back
 * through the getters. The other feeds in one faulty field at a time and expects loading to throw
 * an error that quotes the bad name. The fixture registers the types and sets the resource root
 * first, since template and sprite paths are resolved against that root.
 */
#include "engine/app/presentation_template_types.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "object_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty resource root. The process id in the folder name keeps test processes
// that run side by side apart, and remove_all clears what an earlier run with the same id may have
// left.
class PresentationTemplateTypesTest : public ObjectTest {
protected:
    PresentationTemplateTypesTest() {
        PresentationTemplateTypes::Register();
        PresentationTemplateTypes::Register();  // a second time is harmless
        root = fs::temp_directory_path() / ("salon-ui-templates-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sprites");
        Resources::SetRoot(root.string());
    }
    ~PresentationTemplateTypesTest() override {
        // The order matters: objects in the scene can still refer to loaded assets, so they go
        // first, then the assets, then the files.
        scene.reset();
        Resources::UnloadAll();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a loader opens it.
        std::ofstream(root / path) << text;
    }
    fs::path root;
};

TEST_F(PresentationTemplateTypesTest, FormTemplatesCarryWidgetsCamerasAndTheirReferences) {
    // Two by two pixels at four bytes each make the 16 bytes passed here.
    ASSERT_TRUE(ImageFile::SavePng((root / "Sprites/panel.png").string(), 2, 2,
                                   std::vector<std::uint8_t>(16, 255)));
    // A reference is a path that starts at the object holding the component: "Eye" is a child of
    // the form, "../Panel" a sibling of Eye, and the empty path the object itself. What it yields
    // depends on the field, such as a Camera for worldCamera or a Transform for follow.
    Write("Templates/Form.json", R"({
      "name": "Form",
      "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": {"ref": "Eye"},
                                      "sortingOrder": 3, "planeDistance": 250}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [750, 1334],
                                            "screenMatchMode": "Expand"}},
        {"type": "GraphicRaycaster"}
      ],
      "children": [
        {"name": "Eye", "components": [
          {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 6, "depth": 2, "clearFlags": "Depth",
                                        "cullingMask": 32, "rect": [0, 0, 1, 0.5]}},
          {"type": "VirtualCamera", "fields": {"follow": {"ref": "../Panel"}, "followOffset": [0, 9, -7], "priority": 4}}]},
        {"name": "Panel", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                               "sizeDelta": [-40, 300], "anchoredPosition": [0, 20]}},
          {"type": "Image", "fields": {"sprite": "Sprites/panel", "type": "Filled", "fillMethod": "Radial360",
                                       "fillOrigin": 2, "fillAmount": 0.4, "color": "#FF8000"}},
          {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": ""}}}],
         "children": [
          {"name": "Label", "components": [
            {"type": "Text", "fields": {"text": "Hi", "fontSize": 30, "fontStyle": "Bold", "alignment": "MiddleCenter",
                                        "horizontalOverflow": "Overflow", "raycastTarget": false}}]},
          {"name": "Check", "components": [
            {"type": "Image"},
            {"type": "Toggle", "fields": {"isOn": false, "graphic": {"ref": "../Label"}}}]}]},
        {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "color": [0, 1, 0, 1]}}]}
      ]
    })");
    // Only the clone is examined, so a reference that still pointed into the template would fail
    // the pointer comparisons below.
    GameObject* form = Object::Instantiate(Resources::LoadTemplate("Templates/Form"));
    auto* canvas = form->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    Transform* eye = form->GetTransform()->Find("Eye");
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->WorldCamera(), eye->GetGameObject()->GetComponent<Camera>())
        << "points into the clone";
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_EQ(form->GetComponent<CanvasScaler>()->MatchMode(),
              CanvasScaler::ScreenMatchMode::Expand);

    auto* camera = eye->GetGameObject()->GetComponent<Camera>();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->CullingMask(), 32);
    EXPECT_FLOAT_EQ(camera->ViewportRect().height, 0.5f);
    Transform* panel = form->GetTransform()->Find("Panel");
    EXPECT_EQ(eye->GetGameObject()->GetComponent<VirtualCamera>()->Follow(), panel);

    auto* rect = panel->GetGameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0));
    EXPECT_EQ(rect->SizeDelta(), Vector2(-40, 300));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 20));
    auto* image = panel->GetGameObject()->GetComponent<Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    // The template gives the origin as the number 2, which for the Radial360 fill is the top.
    EXPECT_EQ(image->FillOriginValue(), Image::RadialTop);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);
    // The hex 80 is 128, so green is 128 / 255, about 0.502. No alpha was given, and it becomes 1.
    EXPECT_EQ(image->GetColor(), Color(1, 128.0f / 255.0f, 0, 1));
    auto* button = panel->GetGameObject()->GetComponent<Button>();
    EXPECT_FALSE(button->Interactable());
    // The empty path led to the Button's own object, and the field picked the Image there.
    EXPECT_EQ(button->TargetGraphic(), image);

    auto* label = panel->Find("Label")->GetGameObject()->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Hi");
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->GetFontStyle(), FontStyle::Bold);
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->RaycastTarget());
    auto* toggle = panel->Find("Check")->GetGameObject()->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    // "../Label" goes from Check up to Panel and down to its other child, where the graphic is a
    // Text.
    EXPECT_EQ(toggle->Mark(), label);
    EXPECT_EQ(
        form->GetTransform()->Find("Box")->GetGameObject()->GetComponent<MeshRenderer>()->Mesh(),
        PrimitiveType::Capsule);
}

TEST_F(PresentationTemplateTypesTest, UnknownEnumNamesAndMissingSpritesAreClearErrors) {
    struct Case {
        const char* fields;
        const char* mentions;
    };
    // In turn: a fill type that is not accepted, a sprite with no file, a path that climbs out of
    // the resource root, and an alignment name that does not exist.
    const Case cases[] = {
        {R"({"type": "Image", "fields": {"type": "Tiled"}})", "Tiled"},
        {R"({"type": "Image", "fields": {"sprite": "Sprites/none"}})", "Sprites/none"},
        {R"({"type": "Image", "fields": {"sprite": "../outside"}})", "../outside"},
        {R"({"type": "Text", "fields": {"alignment": "Centre"}})", "Centre"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each case keeps a template loaded earlier from answering for this
        // one.
        const std::string name = "Broken" + std::to_string(n++);
        Write("Templates/" + name + ".json",
              std::string(R"({"name": "B", "components": [)") + c.fields + "]}");
        try {
            Resources::LoadTemplate("Templates/" + name);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << c.fields << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine

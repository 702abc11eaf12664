/*
 * Renders two forms in a real window and checks the picture by its pixels. The fixture opens the
 * window, writes two templates with known colours and positions, and sets up a world with a camera
 * and a cube behind the UI. The test opens the main panel and then a modal popup, presses their
 * buttons and closes the popup, taking screenshots at chosen moments of the animations. Pixels are
 * sampled where the layout leaves a panel uncovered by its buttons. It is skipped where there is
 * no X display.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/presentation_template_types.h"
#include "engine/app/sdl_platform.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_fields.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/ui_form_config_info.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "framework/runtime/ui/ui_runtime_types.h"
#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class UIWindowTestBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// Each form keeps its own list of clicks, so a press that reached the wrong form would show up.
class UIWindowTestPanel : public LoomkitRuntime::UIFormLogicBindBehaviour<UIWindowTestBind> {
public:
    void OnClick(const std::string& name, engine::Button*) override { clicks.push_back(name); }
    std::vector<std::string> clicks;
};
class UIWindowTestMain final : public UIWindowTestPanel {};
class UIWindowTestPopup final : public UIWindowTestPanel {};

namespace {

// A full-screen form holding one coloured panel with a button along its lower edge.
std::string FormJson(const std::string& group, const std::string& anim,
                     const std::string& panelColour, const std::string& panelPosition,
                     const std::string& buttonColour) {
    // The position is pasted in as a JSON array and the colours go inside quotes, so callers pass
    // a position with its brackets. Windows, panels and buttons are all on the UI layer, so the UI
    // camera draws them.
    return R"({"name": "Form", "active": false, "layer": "UI",
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"type": "WindowInfo", "fields": {"windowType": ")" +
           group + R"(", "openAnimType": ")" + anim + R"(", "closeAnimType": ")" + anim +
           R"(", "animTime": 0.3}},
        {"type": "UIWindowTestBind"}],
      "children": [{"name": "Panel", "layer": "UI",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 400], "anchoredPosition": )" +
           panelPosition + R"(}},
                       {"type": "Image", "fields": {"color": ")" +
           panelColour + R"("}}],
        "children": [
          {"name": "btnOk", "layer": "UI", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [260, 90], "anchoredPosition": [-150, -120]}},
            {"type": "Image", "fields": {"color": ")" +
           buttonColour + R"("}}, {"type": "Button"},
            {"type": "AutoAddListenerButton"}]},
          {"name": "btnClose", "layer": "UI", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [260, 90], "anchoredPosition": [150, -120]}},
            {"type": "Image", "fields": {"color": "#D04040"}}, {"type": "Button"},
            {"type": "AutoAddListenerButton", "fields": {"listenerType": "Close"}}]}]}]})";
}

struct Pixel {
    int r, g, b;
    // Serves as brightness, from 0 for black to 765 for white.
    int Sum() const { return r + g + b; }
};

// Set-up is in SetUp and not in the constructor, because GTEST_SKIP and ASSERT_TRUE leave the
// function by a return, which a constructor does not allow.
class UIFormsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "No X display: the real-window test needs Xvfb";
#if defined(__SANITIZE_ADDRESS__)
        // What this thread allocates from here until TearDown turns the check on again is left out
        // of leak reports.
        __lsan_disable();
#endif
        // The size matters to the pixel lookup in At, which assumes a window 540 wide and 960
        // high.
        ASSERT_TRUE(platform.Open("forms", {540, 960}, false));
        engine::Time::Reset();
        // With 30 frames a second, the 0.3 second animations take 9 frames.
        engine::Time::FixedFrameDelta(1.f / 30);
        engine::PresentationTemplateTypes::Register();
        LoomkitRuntime::UIRuntimeTypes::Register();
        // The bind class has no fields to fill, so its reader does nothing, but the name must be
        // known for the template to load.
        engine::TemplateFields::Register<UIWindowTestBind, engine::Behaviour>(
            "UIWindowTestBind", [](engine::FieldReader&, UIWindowTestBind&) {});
        std::filesystem::create_directories(folder.Path() + "/Templates");
        // Main sits in the upper half and Popup in the lower, so a point on either panel can be
        // sampled while both are open.
        folder.Write("Templates/Main.json",
                     FormJson("Normal", "FromBottom", "#F2F2F2", "[0, 300]", "#40B040"));
        folder.Write("Templates/Popup.json",
                     FormJson("Modal", "ScaleAndAlpha", "#F0D060", "[0, -250]", "#4060D0"));
        engine::Resources::SetRoot(folder.Path());
        auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                          ->CreateDataTable<Loomkit::UIFormConfigInfo>();
        int id = 0;
        for (const char* name : {"Main", "Popup"}) {
            auto row = std::make_unique<Loomkit::UIFormConfigInfo>();
            row->ID = ++id;
            // Together with the names in the list this gives the class names UIWindowTestMain and
            // UIWindowTestPopup, by which the forms are looked up.
            row->FormName = std::string("UIWindowTest") + name;
            row->TemplatePath = std::string("Templates/") + name;
            table->AddDataRow(std::move(row));
        }
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->Tag("MainCamera");
        auto* camera = eye->AddComponent<engine::Camera>();
        // A blue background and an orange cube fill the world, so the UI is drawn over a scene
        // that is not blank.
        camera->BackgroundColor({0.2f, 0.4f, 0.8f, 1.0f});
        camera->GetTransform()->Position({0, 3, -6});
        camera->GetTransform()->EulerAngles({25, 0, 0});
        engine::GameObject::Create("box")->AddComponent<engine::MeshRenderer>(
            engine::PrimitiveType::Cube, engine::Color(1, 0.6f, 0.2f, 1));
        engine::GameObject::Create("DataTable")->AddComponent<LoomkitRuntime::DataTableComponent>();
        ui = engine::GameObject::Create("UI")->AddComponent<LoomkitRuntime::UIComponent>();
        // One frame starts the components, so the UI groups exist before a form is opened.
        Frames(1);
    }
    // The scene is destroyed first, while the framework and the loaded resources that its objects
    // use are still there.
    void TearDown() override {
        scene.reset();
        Loomkit::LoomkitEntry::Shutdown();
        engine::FrameLoop::ClearHooks();
        engine::DestroyQueue::Clear();
        engine::Resources::UnloadAll();
        engine::Time::Reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // Runs the framework's step by hand before each engine frame, as this scene has no base
    // component to do it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Loomkit::LoomkitEntry::Update(engine::Time::DeltaTime(),
                                          engine::Time::UnscaledDeltaTime());
            engine::FrameLoop::RunFrame(platform);
        }
    }
    // The frame on screen; kept under SALON_FORMS_SCREENSHOT<name>.png when that is set.
    std::unique_ptr<engine::Texture> Shot(const std::string& name) {
        const char* keep = std::getenv("SALON_FORMS_SCREENSHOT");
        const std::string path = keep != nullptr ? std::string(keep) + name + ".png"
                                                 : folder.Path() + "/" + name + ".png";
        // Null means the screenshot could not be taken, so callers assert on the result before
        // sampling it.
        if (!platform.Screenshot(path)) return nullptr;
        return engine::ImageFile::LoadPng(path);
    }
    // Canvas units (750 x 1334, origin at the centre) to the 540 x 960 window's pixels.
    static Pixel At(const engine::Texture& frame, float x, float y) {
        // One canvas unit is 0.72 pixels. The point (0, 350) becomes column 270 and row 480 + 252
        // = 732. Rows count upwards from the bottom, as canvas y does.
        const float s = 540.f / 750.f;
        const int px = static_cast<int>(270 + x * s);
        const int py = static_cast<int>(480 + y * s);
        // Four bytes per pixel, of which the alpha is dropped. The index is not checked, so the
        // point must lie on the canvas.
        const auto i = static_cast<std::size_t>((py * frame.Width() + px) * 4);
        return {frame.Pixels()[i], frame.Pixels()[i + 1], frame.Pixels()[i + 2]};
    }

    testsupport::TempFolder folder;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Forms");
    engine::SdlPlatform platform;
    LoomkitRuntime::UIComponent* ui = nullptr;
};

TEST_F(UIFormsWindowTest, TwoGroupsAnimateInTheModalDimsWhatIsBelowAndClosingAnimatesOut) {
    auto* main = ui->OpenUIForm<UIWindowTestMain>();
    // 15 frames are half a second, so the opening animation is over and the panel is at rest.
    Frames(15);
    auto alone = Shot("-main");
    ASSERT_NE(alone, nullptr);
    // Main spans y from 100 to 500, and its buttons end at 225, so y = 350 shows the bare panel.
    // Its colour F2F2F2 sums to 3 × 242 = 726.
    EXPECT_GT(At(*alone, 0, 350).Sum(), 650) << "the main panel is not drawn where its rect says";

    auto* popup = ui->OpenUIForm<UIWindowTestPopup>();
    // Three frames are 0.1 seconds, a third of the way through the opening.
    Frames(3);
    auto opening = Shot("-opening");
    Frames(12);
    auto dimmed = Shot("-dimmed");
    ASSERT_NE(dimmed, nullptr);
    // The same point that summed to 726 must now be below 250, so the backdrop has to cover the
    // Normal group too.
    EXPECT_LT(At(*dimmed, 0, 350).Sum(), 250) << "the backdrop does not dim the main panel";
    // Popup spans y from -450 to -50 with its buttons below -325, so -200 hits the bare panel. Its
    // red is 240, against 51 in the world's background.
    EXPECT_GT(At(*dimmed, 0, -200).r, 200) << "the popup is not drawn above its backdrop";

    engine::Button* ok =
        popup->GetTransform()->Find("Panel/btnOk")->GetGameObject()->GetComponent<engine::Button>();
    ok->Press();
    EXPECT_EQ(popup->clicks, std::vector<std::string>{"btnOk"});
    // Press acts on the button itself and not through a pointer, so the main form answers even
    // with the modal form open. The click must land in its own list only.
    main->GetTransform()
        ->Find("Panel/btnOk")
        ->GetGameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    EXPECT_EQ(main->clicks, std::vector<std::string>{"btnOk"});

    popup->GetTransform()
        ->Find("Panel/btnClose")
        ->GetGameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    // Four frames are about 0.13 of the 0.3 seconds, so the popup must still be active.
    Frames(4);
    auto closing = Shot("-closing");
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the close animation is still running";
    // Twelve frames since the press make 0.4 seconds, past the end of the close animation.
    Frames(8);
    auto closed = Shot("-closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // Back at the first sampling point, the full brightness shows that the backdrop went away
    // together with the popup.
    EXPECT_GT(At(*closed, 0, 350).Sum(), 650)
        << "the main panel stays dimmed after the popup closed";
}

}  // namespace

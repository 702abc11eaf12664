/*
 * Drives the UI component through real form classes and JSON templates on a platform without a
 * window. The fixture writes the templates to a scratch folder, lists them in the form table by
 * class name, and creates a world camera, the table component and the UI component. A test opens a
 * form by its class, steps frames of 0.1 seconds and reads the outcome from the form's alpha,
 * scale, sibling order and active state, or from the captured log. Animations last 0.3 seconds, so
 * the expected values are thirds.
 */
#include "framework/runtime/ui/ui_component.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/presentation_template_types.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_fields.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/ui_form_config_info.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/entity/holder_fields.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "framework/runtime/ui/ui_form_login_bind_and_data_behaviour.h"
#include "framework/runtime/ui/ui_runtime_types.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using LoomkitRuntime::UIComponent;

// Form classes have no namespace: the form table names them by class name.
class UIFormTestBind final : public LoomkitRuntime::UIBindMonBehaviour {};

// Counts the calls that reach a form's logic. The base methods run first, so the bound form is set
// up before the counters change.
class UIFormTestPanel : public LoomkitRuntime::UIFormLogicBindBehaviour<UIFormTestBind> {
public:
    void OnInit(const std::any& userData) override {
        UIFormLogicBindBehaviour::OnInit(userData);
        ++inits;
    }
    void OnOpen(const std::any& userData) override {
        UIFormLogicBindBehaviour::OnOpen(userData);
        ++opens;
    }
    // Receives the name of the button's object, so the tests can tell which button was routed
    // here. Close buttons do not have to appear in this list.
    void OnClick(const std::string& name, engine::Button*) override { clicks.push_back(name); }
    int inits = 0;
    int opens = 0;
    std::vector<std::string> clicks;
};
class UIFormTestAlpha final : public UIFormTestPanel {};
class UIFormTestModal final : public UIFormTestPanel {};
class UIFormTestModal2 final : public UIFormTestPanel {};
class UIFormTestUnlisted final : public UIFormTestPanel {};
// Carries nothing: the test compares its address and counts how many instances the reference pool
// has handed out.
struct UIFormTestData final : Loomkit::IReference {
    void Clear() override {}
};
class UIFormTestWithData final
    : public LoomkitRuntime::UIFormLoginBindAndDataBehaviour<UIFormTestBind, UIFormTestData> {};
// The base open completes before the throw, so the failure comes from the form's own code in an
// otherwise opened form.
class UIFormTestThrowing final : public UIFormTestPanel {
public:
    void OnOpen(const std::any& userData) override {
        UIFormTestPanel::OnOpen(userData);
        throw std::runtime_error("no data");
    }
};

namespace {

// Builds a template whose window type picks the group and whose two animation names pick how it
// opens and closes. The root starts inactive and stretches over its parent. One button keeps the
// default listener type and the other is marked as a close button.
std::string FormJson(const std::string& group, const std::string& open, const std::string& close) {
    return R"({"name": "Form", "active": false,
      "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"type": "WindowInfo", "fields": {"windowType": ")" +
           group + R"(", "openAnimType": ")" + open + R"(", "closeAnimType": ")" + close +
           R"(", "animTime": 0.3}},
        {"type": "UIFormTestBind"}],
      "children": [
        {"name": "btnOk", "components": [{"type": "RectTransform"}, {"type": "Button"},
                                         {"type": "AutoAddListenerButton"}]},
        {"name": "btnClose", "components": [{"type": "RectTransform"}, {"type": "Button"},
           {"type": "AutoAddListenerButton", "fields": {"listenerType": "Close"}}]}]})";
}

// The scratch folder is declared before the scene, so the template files outlive everything loaded
// from them.
class UIComponentTest : public ::testing::Test {
protected:
    UIComponentTest() {
        engine::Time::Reset();
        // A fixed step makes the animations exact: 0.1 of 0.3 seconds moves them by one third per
        // frame.
        engine::Time::FixedFrameDelta(0.1f);
        // The component types must be registered before a template naming them is loaded, the bind
        // class of these tests included.
        engine::PresentationTemplateTypes::Register();
        LoomkitRuntime::UIRuntimeTypes::Register();
        LoomkitRuntime::HolderFields::Register<UIFormTestBind>("UIFormTestBind");
        std::filesystem::create_directories(folder.Path() + "/Templates");
        // The file names match the TemplatePath values below without their extension. Modal and
        // Modal2 share a group, which the backdrop test needs.
        folder.Write("Templates/Alpha.json", FormJson("Normal", "Alpha", "Alpha"));
        folder.Write("Templates/Modal.json", FormJson("Modal", "Scale", "Scale"));
        folder.Write("Templates/Modal2.json", FormJson("Modal", "None", "None"));
        folder.Write("Templates/Throwing.json", FormJson("Tips", "None", "None"));
        folder.Write("Templates/WithData.json", FormJson("Normal", "None", "None"));
        engine::Resources::SetRoot(folder.Path());
        auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                          ->CreateDataTable<Loomkit::UIFormConfigInfo>();
        int id = 0;
        for (const char* name : {"Alpha", "Modal", "Modal2", "Throwing", "WithData"}) {
            auto row = std::make_unique<Loomkit::UIFormConfigInfo>();
            row->ID = ++id;
            // Must equal the C++ class name, because opening a form by its type looks up the row
            // with that name.
            row->FormName = std::string("UIFormTest") + name;
            row->TemplatePath = std::string("Templates/") + name;
            table->AddDataRow(std::move(row));
        }
        // The world camera is created and tagged before the UI component, which changes its
        // culling mask.
        engine::GameObject* world = engine::GameObject::Create("Main Camera");
        world->Tag("MainCamera");
        worldCamera = world->AddComponent<engine::Camera>();
        engine::GameObject::Create("DataTable")->AddComponent<LoomkitRuntime::DataTableComponent>();
        ui = engine::GameObject::Create("UI")->AddComponent<UIComponent>();
        // Counts presses that are reported globally, apart from the clicks a form receives itself.
        LoomkitRuntime::ButtonWiring::ButtonPressCounter() = [this] { ++presses; };
        // Lets the components start, so the groups and the UI camera exist when a test begins.
        Frame();
    }
    ~UIComponentTest() override {
        // The counter's function holds this fixture's address, so it is removed before the fixture
        // goes away.
        LoomkitRuntime::ButtonWiring::ButtonPressCounter() = nullptr;
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    // One engine frame with the framework's step in it, as the base component runs it.
    void Frame() {
        // The scene has no base component, so the framework's update is called by hand. It gets
        // the unscaled time as well, which keeps forms moving while the game is paused.
        Loomkit::LoomkitEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        engine::FrameLoop::RunFrame(platform);
    }
    static engine::Button* ButtonOf(LoomkitRuntime::UIFormLogic* logic, const std::string& name) {
        // Only for buttons that the template contains: the result of Find is used without a null
        // check.
        return logic->GetTransform()->Find(name)->GetGameObject()->GetComponent<engine::Button>();
    }
    static float AlphaOf(LoomkitRuntime::UIFormLogic* logic) {
        return logic->UIForm()->GetCanvasGroup()->Alpha();
    }

    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    engine::Camera* worldCamera = nullptr;
    UIComponent* ui = nullptr;
    int presses = 0;
};

// Lists the groups from back to front. Normal has sorting order 1 and distance 300, and each
// further group is one order higher and 50 units nearer, down to System with order 6 and distance
// 50.
TEST_F(UIComponentTest, OneCanvasPerWindowTypeDrawnByTheUICamera) {
    const char* names[] = {"Normal", "Modal", "Coins", "ModalUpCoins", "Tips", "System"};
    ASSERT_EQ(ui->UIGroupCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        engine::Transform* node = ui->GetuiGroupParent(names[i]);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetGameObject()->Name(), std::string("UI Group - ") + names[i]);
        auto* canvas = node->GetGameObject()->GetComponent<engine::Canvas>();
        EXPECT_EQ(canvas->SortingOrder(), i + 1);
        EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 300.f - 50.f * i);
        EXPECT_EQ(canvas->WorldCamera(), UIComponent::UICamera());
        engine::GameObject* bg = ui->GetBg(names[i]);
        EXPECT_FALSE(bg->ActiveSelf());
        // The backdrop starts hidden and mostly opaque, so a blocking form only has to switch it
        // on.
        EXPECT_FLOAT_EQ(bg->GetComponent<engine::Image>()->GetColor().a, 0.78f);
    }
    // Equals the distance of the farthest group, Normal, so a group placed farther back would fall
    // outside the camera's range.
    EXPECT_FLOAT_EQ(UIComponent::UICamera()->FarClipPlane(), 300.f);
}

TEST_F(UIComponentTest, TwoGroupsOpenWithTheirAnimationsAndTheModalDimsBelowItself) {
    auto* alpha = ui->OpenUIForm<UIFormTestAlpha>();
    auto* modal = ui->OpenUIForm<UIFormTestModal>();
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(alpha->GetTransform()->Parent(), ui->GetuiGroupParent("Normal"));
    EXPECT_EQ(modal->GetTransform()->Parent(), ui->GetuiGroupParent("Modal"));
    // Opening already applies the first step, 0.1 / 0.3, before any frame has run.
    EXPECT_NEAR(AlphaOf(alpha), 1.f / 3, 1e-5);
    EXPECT_LT(modal->GetTransform()->LocalScale().x, 1.f);
    engine::GameObject* bg = ui->GetBg("Modal");
    EXPECT_TRUE(bg->ActiveSelf());
    // Later siblings are drawn on top, so the backdrop sits directly under the modal form and
    // above whatever else the group holds.
    EXPECT_EQ(bg->GetTransform()->SiblingIndex(), modal->GetTransform()->SiblingIndex() - 1);
    // Four frames make 0.4 seconds, enough to finish an animation of 0.3.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f);
    EXPECT_FLOAT_EQ(modal->GetTransform()->LocalScale().x, 1.f);

    ButtonOf(modal, "btnOk")->Press();
    EXPECT_EQ(modal->clicks, std::vector<std::string>{"btnOk"});
    EXPECT_EQ(presses, 1);
}

// Follows a close frame by frame. Alpha is 2/3 right after the press and 0 two frames later, but
// the object stays active for one more frame before it is switched off.
TEST_F(UIComponentTest, AlphaCloseReachesZeroWhenItsTimeHasPassedAndFinishesAFrameLater) {
    auto* alpha = ui->OpenUIForm<UIFormTestAlpha>();
    for (int i = 0; i < 4; ++i) Frame();
    engine::Button* close = ButtonOf(alpha, "btnClose");
    close->Press();
    // A second press while the form is closing must do no harm.
    close->Press();
    EXPECT_EQ(presses, 0) << "close buttons do not count";
    EXPECT_EQ(ui->UIFormCount(), 0) << "the form leaves its group at once";
    std::vector<float> alphas{AlphaOf(alpha)};
    Frame();
    alphas.push_back(AlphaOf(alpha));
    Frame();
    alphas.push_back(AlphaOf(alpha));
    EXPECT_NEAR(alphas[0], 2.f / 3, 1e-5);
    EXPECT_NEAR(alphas[2], 0.f, 1e-6);
    EXPECT_TRUE(alpha->GetGameObject()->ActiveSelf());
    Frame();
    EXPECT_FALSE(alpha->GetGameObject()->ActiveSelf());
    // Alpha is put back to 1 once the form is hidden, so a reused form does not come back
    // transparent.
    EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f);

    // Closing a form that is already closed only logs a message.
    alpha->CloseForm();
    EXPECT_EQ(log.Lines().back(), "Info: 界面已经关闭");
}

TEST_F(UIComponentTest, RepeatedOpenRerunsTheOpenOnlyWhenAllowedAndAClosedFormIsReused) {
    auto* alpha = ui->OpenUIForm<UIFormTestAlpha>();
    // The flag decides what happens when the form is already open. With false the same form is
    // returned untouched; with true its OnOpen runs again, still without a second instance.
    EXPECT_EQ(ui->OpenUIForm<UIFormTestAlpha>(std::any(), false), alpha);
    EXPECT_EQ(alpha->opens, 1);
    EXPECT_EQ(ui->OpenUIForm<UIFormTestAlpha>(std::any(), true), alpha);
    EXPECT_EQ(alpha->opens, 2);
    EXPECT_EQ(ui->UIFormCount(), 1);

    ui->CloseUIForm<UIFormTestAlpha>();
    // Five frames take the form past its close animation, so the next open has to bring back a
    // fully closed form.
    for (int i = 0; i < 5; ++i) Frame();
    auto* again = ui->OpenUIForm<UIFormTestAlpha>();
    EXPECT_EQ(again, alpha);
    // The same object returns with its init count still at 1, so one-time set-up belongs in OnInit
    // and per-opening work in OnOpen.
    EXPECT_EQ(again->inits, 1);
    EXPECT_EQ(again->opens, 3);
}

TEST_F(UIComponentTest, ABoundFormReleasesTheDataOfEachOpenItReplaces) {
    // Finds the pool by type and returns the number of data objects still handed out, or 0 if that
    // pool does not exist yet.
    auto usingData = [] {
        for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
            if (info.Type() == &Loomkit::Type::Of<UIFormTestData>())
                return info.UsingReferenceCount();
        }
        return 0;
    };
    // The data comes from the pool, and the form takes over releasing it once it is passed to an
    // open.
    auto* first = Loomkit::ReferencePool::Acquire<UIFormTestData>();
    auto* form = ui->OpenUIForm<UIFormTestWithData>(std::any(first));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Data(), first);
    EXPECT_EQ(ui->OpenUIForm<UIFormTestWithData>(std::any(), true), form);
    EXPECT_EQ(form->Data(), nullptr);
    EXPECT_EQ(usingData(), 0) << "a re-open without data releases the old data";

    auto* second = Loomkit::ReferencePool::Acquire<UIFormTestData>();
    ui->OpenUIForm<UIFormTestWithData>(std::any(second), true);
    // The second object is replaced by a third, so one remains in use: the third, which the form
    // now holds.
    ui->OpenUIForm<UIFormTestWithData>(std::any(Loomkit::ReferencePool::Acquire<UIFormTestData>()),
                                       true);
    EXPECT_EQ(usingData(), 1) << "a re-open with new data releases the old data";
    form->CloseForm();
    // The data is released by the close call itself, with no frame needed in between.
    EXPECT_EQ(usingData(), 0);
}

// The reopen comes after one frame of the close animation. The abandoned close must not hide the
// form later, so five frames pass before its state is checked, and it must still be possible to
// close it normally.
TEST_F(UIComponentTest, ReopeningDuringTheCloseAnimationKeepsTheFormOpenAndClosable) {
    auto* alpha = ui->OpenUIForm<UIFormTestAlpha>();
    for (int i = 0; i < 4; ++i) Frame();
    alpha->CloseForm();
    Frame();
    EXPECT_EQ(ui->OpenUIForm<UIFormTestAlpha>(), alpha);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(alpha->Visible());
    EXPECT_FLOAT_EQ(AlphaOf(alpha), 1.f);
    alpha->CloseForm();
    EXPECT_EQ(ui->UIFormCount(), 0);
}

// Opens two blocking forms in one group. The backdrop sits under the newer one, moves down under
// the older one when that closes, and disappears with the last.
TEST_F(UIComponentTest, BackdropFollowsTheRemainingBlockingFormsAndTheWorldCameraComesBack) {
    auto* first = ui->OpenUIForm<UIFormTestModal2>();
    auto* second = ui->OpenUIForm<UIFormTestModal>();
    engine::GameObject* bg = ui->GetBg("Modal");
    EXPECT_EQ(bg->GetTransform()->SiblingIndex() + 1, second->GetTransform()->SiblingIndex());
    ui->CloseUIForm<UIFormTestModal>();
    // Modal closes with a 0.3 second scale animation, so frames are needed before the backdrop's
    // final place is read.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(bg->ActiveSelf());
    EXPECT_EQ(bg->GetTransform()->SiblingIndex() + 1, first->GetTransform()->SiblingIndex());
    ui->CloseUIForm<UIFormTestModal2>();
    // Modal2 has no animation, and the backdrop is hidden without waiting for a frame.
    EXPECT_FALSE(bg->ActiveSelf());
    // With no blocking form left, the world camera draws every layer except UI, which belongs to
    // the UI camera.
    EXPECT_EQ(worldCamera->CullingMask(), ~(1 << engine::LayerMask::NameToLayer("UI")));
}

TEST_F(UIComponentTest, FormsAnimateWhileTheGameIsPaused) {
    // At a time scale of 0 the scaled delta is 0, so alpha can only rise if the animation uses
    // unscaled time: 1/3 from the open plus 1/3 from one frame.
    engine::Time::TimeScale(0);
    Frame();
    auto* alpha = ui->OpenUIForm<UIFormTestAlpha>();
    Frame();
    EXPECT_NEAR(AlphaOf(alpha), 2.f / 3, 1e-5);
}

// An exception from a form's own code is caught by the framework and logged as an error. The
// caller still gets the form, which counts as open and is visible.
TEST_F(UIComponentTest, ALogicThrowingInItsOpenIsLoggedAndTheFormStaysOpen) {
    auto* form = ui->OpenUIForm<UIFormTestThrowing>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(log.Lines().back(),
              "Error: UI form '[1]UIFormTestThrowing' OnOpen with exception 'no data'.");
    EXPECT_EQ(ui->UIFormCount(), 1);
    EXPECT_TRUE(form->Visible());
}

// The class exists but the fixture gives it no table row. The open then returns null with a
// warning and leaves no form behind, so callers must check the result.
TEST_F(UIComponentTest, AClassWithoutAConfigRowOpensNothing) {
    EXPECT_EQ(ui->OpenUIForm<UIFormTestUnlisted>(), nullptr);
    EXPECT_EQ(log.Lines().back(),
              "Warning: typeName:UIFormTestUnlisted not find in UIFormConfigInfo");
    EXPECT_EQ(ui->UIFormCount(), 0);
}

}  // namespace

/*
 * Builds the scene objects that forms are shown on and turns open and close requests into calls on
 * the UI manager. Awake fetches the manager; Start then hands it the object pool and the form
 * helper before building the camera and the group canvases. A request by class finds its template
 * and group through the config table, and a request by name reaches the same path through a static
 * registry. When a form of the class is already open, Open reuses it instead of asking the manager
 * for another. Canvases and backdrops are kept by group name, so that forms can find their own.
 */
#include "framework/runtime/ui/ui_component.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/table/data_table.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/ui_form_config_info.h"
#include "framework/core/ui/window_type.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/ui/window_info.h"
#include "framework/runtime/utility/helper.h"

namespace LoomkitRuntime {

// The camera is shared by all instances of the component. Its instance id is stored beside the
// pointer so that the liveness check in UICamera does not rest on the address alone.
engine::Camera* UIComponent::s_UICamera = nullptr;
int UIComponent::s_UICameraId = 0;

namespace {

engine::Transform* Child(const std::string& name, engine::Transform* parent) {
    engine::Transform* child = engine::GameObject::Create(name)->GetTransform();
    child->SetParent(parent, false);
    child->LocalScale(engine::Vector3::one());
    return child;
}

}  // namespace

void UIComponent::ReadFields(engine::FieldReader& reader, UIComponent& component) {
    reader.Field("UIBgColor", component.UIBgColor);
    reader.Field("m_UIFormHelperTypeName", component.m_UIFormHelperTypeName);
    reader.Field("m_CustomUIFormHelper", component.m_CustomUIFormHelper);
    reader.Field("m_InstanceRoot", component.m_InstanceRoot);
}

void UIComponent::Awake() {
    LoomkitComponent::Awake();
    m_UIManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IUIManager>();
    if (!m_UIManager) { Log::Fatal("ui manager is invalid."); }
}

// The order matters: the manager gets its pool and helper before any group is added, and the
// root's layer and the camera are set before BuildGroup reads them. Without the data table
// component or a helper, Start stops early and no group exists.
void UIComponent::Start() {
    if (GameEntry::GetComponent<DataTableComponent>() == nullptr) {
        Log::Fatal("DataTable component is invalid.");
        return;
    }
    Manager().SetObjectPoolManager(Loomkit::LoomkitEntry::GetModule<Loomkit::IObjectPoolManager>());
    UIFormHelperBase* helper = Helper::CreateHelper(m_UIFormHelperTypeName, m_CustomUIFormHelper);
    if (helper == nullptr) {
        Log::Error("Can not create UI form helper.");
        return;
    }
    Helper::Adopt(helper->GetTransform(), GetTransform(), "UI Helper");
    helper->Owner(this);
    Manager().SetUIFormHelper(helper);

    engine::GameObject* eventSystem = engine::GameObject::Create("EventSystem");
    eventSystem->GetTransform()->SetParent(GetTransform(), false);
    eventSystem->AddComponent<engine::EventSystem>();
    if (m_InstanceRoot == nullptr) { m_InstanceRoot = Child("UI Form Instances", GetTransform()); }
    m_InstanceRoot->GetGameObject()->Layer(engine::LayerMask::NameToLayer("UI"));
    // A camera that is still alive is reused, so BuildCamera runs only when there is none or the
    // old one was destroyed.
    if (UICamera() == nullptr) BuildCamera();
    for (Loomkit::WindowType type : Loomkit::AllWindowTypes) {
        const std::string groupName = Loomkit::WindowTypeName(type);
        // A group the manager refuses gets no canvas and no backdrop, so GetuiGroupParent and
        // GetBg gain no entry for it here.
        if (!Manager().AddUIGroup(groupName)) continue;
        BuildGroup(static_cast<int>(type), groupName);
    }
}

engine::Camera* UIComponent::UICamera() {
    return engine::Object::IsAlive(s_UICamera, s_UICameraId) ? s_UICamera : nullptr;
}

void UIComponent::BuildCamera() {
    engine::GameObject* object = engine::GameObject::Create("UICamera");
    object->GetTransform()->SetParent(GetTransform(), false);
    object->GetTransform()->LocalPosition({1000, 1000, 1000});
    auto* camera = object->AddComponent<engine::Camera>();
    // Clearing only depth keeps what earlier cameras drew, so the world stays visible behind the
    // forms.
    camera->ClearFlags(engine::CameraClearFlags::Depth);
    camera->Orthographic(true);
    camera->FarClipPlane(300);
    camera->Depth(1);
    // The mask has the single bit of the UI layer. UIForm restores the main camera with the
    // inverse of this mask, so the two cameras split the layers between them.
    camera->CullingMask(1 << engine::LayerMask::NameToLayer("UI"));
    s_UICamera = camera;
    s_UICameraId = camera->GetInstanceID();
}

void UIComponent::BuildGroup(int index, const std::string& groupName) {
    engine::Transform* node =
        Child(Loomkit::Utility::Text::Format("UI Group - {0}", groupName), m_InstanceRoot);
    engine::GameObject* object = node->GetGameObject();
    object->Layer(m_InstanceRoot->GetGameObject()->Layer());
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->WorldCamera(s_UICamera);
    // A higher window type sorts later and also lies nearer to the camera. Index 0 gives order 1
    // at distance 300, the far clip plane, and index 2 gives order 3 at distance 200. An index of
    // 6 would bring the distance down to 0, so indices have to stay below that.
    canvas->SortingOrder(index + 1);
    canvas->PlaneDistance(300.f - 50.f * static_cast<float>(index));
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->UiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({static_cast<float>(UIWIDTH), static_cast<float>(UIHEIGHT)});
    scaler->MatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    object->AddComponent<engine::GraphicRaycaster>();
    m_UIGroupNodeDict[groupName] = node;

    engine::GameObject* bg = engine::GameObject::Create("bg");
    bg->Layer(object->Layer());
    bg->GetTransform()->SetParent(node, false);
    auto* rect = bg->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the backdrop over the whole canvas,
    // whatever its size.
    rect->AnchorMin({0, 0});
    rect->AnchorMax({1, 1});
    rect->OffsetMin({0, 0});
    rect->OffsetMax({0, 0});
    bg->GetTransform()->LocalPosition(engine::Vector3::zero());
    bg->GetTransform()->LocalScale(engine::Vector3::one());
    bg->AddComponent<engine::Image>()->SetColor(UIBgColor);
    // The backdrop stays hidden until a form with mBlockCtrl set is shown in this group.
    bg->SetActive(false);
    hieraarchyBgDict[groupName] = bg;
}

// Throws instead of returning null, so callers can use the result directly, but a call made after
// the modules are shut down has to expect the exception.
Loomkit::IUIManager& UIComponent::Manager() const {
    Loomkit::IUIManager* manager = m_UIManager.Get();
    if (manager == nullptr) { throw Loomkit::LoomkitException("ui manager is invalid."); }
    return *manager;
}

// Matches the full type name against FormName, then reads the group from the WindowInfo on the
// template itself, not from the row. The result is the template, not an instance, and groupName is
// written only on success. A missing table ends in the same warning as a missing row.
engine::GameObject* UIComponent::ConfigTemplate(const std::string& typeName,
                                                std::string& groupName) const {
    const Loomkit::UIFormConfigInfo* row = nullptr;
    auto* tables = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    if (auto* table = tables->GetDataTable<Loomkit::UIFormConfigInfo>()) {
        row = table->GetDataRow(
            [&typeName](const Loomkit::UIFormConfigInfo& r) { return r.FormName == typeName; });
    }
    if (row == nullptr) {
        Log::Warning("typeName:{0} not find in UIFormConfigInfo", typeName);
        return nullptr;
    }
    engine::GameObject* uiAsset = engine::Resources::LoadTemplate(row->TemplatePath);
    const auto* windowInfo = uiAsset != nullptr ? uiAsset->GetComponent<WindowInfo>() : nullptr;
    if (windowInfo == nullptr) {
        Log::Error("UI form template '{0}' has no WindowInfo.", row->TemplatePath);
        return nullptr;
    }
    groupName = Loomkit::WindowTypeName(windowInfo->windowType);
    return uiAsset;
}

UIFormLogic* UIComponent::Open(const std::type_info& logicType, const std::string& uiAssetName,
                               const std::string& uiGroupName, engine::GameObject* uiAsset,
                               ShowUIInfo* info) {
    // A form that is already open is activated and goes through OnOpen again with the new info. It
    // skips OnInit and keeps its serial id, and the asset and group arguments are not used.
    if (UIFormLogic* open = FindOpenLogic(logicType)) {
        open->GetGameObject()->SetActive(true);
        open->UIForm()->OnOpen(info);
        return open;
    }
    // The cast relies on every form of this manager being a UIForm, which the installed form
    // helper has to guarantee.
    auto* form =
        static_cast<UIForm*>(Manager().OpenUIForm(uiAssetName, uiGroupName, uiAsset, info));
    return form != nullptr ? form->Logic() : nullptr;
}

UIFormLogic* UIComponent::FindOpenLogic(const std::type_info& logicType) const {
    for (Loomkit::IUIGroup* group : Manager().GetAllUIGroups()) {
        for (Loomkit::IUIForm* form : group->GetAllUIForms()) {
            UIFormLogic* logic = static_cast<UIForm*>(form)->Logic();
            // Comparing typeid on the object matches the exact class only: a request for a base
            // class does not find an open form of a derived class. This is also what makes the
            // static_cast in GetUIForm valid.
            if (logic != nullptr && typeid(*logic) == logicType) return logic;
        }
    }
    return nullptr;
}

std::unordered_map<std::string, UIComponent::FormOpener>& UIComponent::FormOpeners() {
    // A function-local static is built on first use, so RegisterForm may run during static
    // initialization of another source file.
    static std::unordered_map<std::string, FormOpener> openers;
    return openers;
}

UIFormLogic* UIComponent::OpenUIFormByName(const std::string& formName, const std::any& userData,
                                           bool canRepetitionShow) {
    const auto found = FormOpeners().find(formName);
    if (found == FormOpeners().end()) {
        Log::Warning("UI form '{0}' is not registered by name.", formName);
        return nullptr;
    }
    // The stored opener calls OpenUIForm<T>, so opening by name follows the same config lookup and
    // reuse rules as opening by class.
    return found->second(*this, userData, canRepetitionShow);
}

std::unordered_map<std::string, const std::type_info*>& UIComponent::FormTypes() {
    static std::unordered_map<std::string, const std::type_info*> types;
    return types;
}

void UIComponent::CloseUIFormByName(const std::string& formName, const std::any& userData) {
    const auto found = FormTypes().find(formName);
    // Unlike opening, closing an unknown name is silent.
    if (found == FormTypes().end()) return;
    if (UIFormLogic* open = FindOpenLogic(*found->second)) CloseUIForm(open->UIForm(), userData);
}

void UIComponent::CloseUIForm(UIForm* uiForm, const std::any& userData) {
    Manager().CloseUIForm(uiForm, userData);
}

void UIComponent::CloseAllForm() {
    for (Loomkit::IUIGroup* group : Manager().GetAllUIGroups()) {
        // Each form is closed with empty user data.
        for (Loomkit::IUIForm* form : group->GetAllUIForms()) Manager().CloseUIForm(form, {});
    }
}

engine::Transform* UIComponent::GetuiGroupParent(const std::string& groupName) const {
    // An unknown group yields null, not an exception. GetBg does the same, and UIForm relies on
    // that to skip the backdrop.
    const auto found = m_UIGroupNodeDict.find(groupName);
    return found == m_UIGroupNodeDict.end() ? nullptr : found->second;
}

engine::GameObject* UIComponent::GetBg(const std::string& groupName) const {
    const auto found = hieraarchyBgDict.find(groupName);
    return found == hieraarchyBgDict.end() ? nullptr : found->second;
}

}  // namespace LoomkitRuntime

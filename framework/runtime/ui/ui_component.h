#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/base/type.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/ui/i_ui_manager.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/ui/show_ui_info.h"
#include "framework/runtime/ui/ui_form.h"
#include "framework/runtime/ui/ui_form_helper_base.h"
#include "framework/runtime/ui/ui_form_logic.h"

namespace engine {
class Camera;
class FieldReader;
class Transform;
}  // namespace engine

namespace LoomkitRuntime {

// The scene side of the form module: the UI camera, one canvas per window type with its
// dimming backdrop "bg", and forms opened by their logic class through UIFormConfig.
class UIComponent final : public LoomkitComponent {
public:
    static constexpr int UIWIDTH = 750;
    static constexpr int UIHEIGHT = 1334;

    static void ReadFields(engine::FieldReader& reader, UIComponent& component);
    // The camera drawing the group canvases; none once it is destroyed.
    static engine::Camera* UICamera();

    void Awake() override;
    void Start() override;

    int UIGroupCount() const { return Manager().UIGroupCount(); }
    int UIFormCount() const { return Manager().UICount(); }
    Loomkit::IUIManager& Manager() const;

    // Opens the form of logic class T from its UIFormConfig row; an open form of class T is
    // returned as it is unless canRepetitionShow, which re-runs its open step.
    template <class T>
    T* OpenUIForm(const std::any& userData = {}, bool canRepetitionShow = false) {
        const std::string typeName = Loomkit::Type::Of<T>().FullName();
        std::string groupName;
        engine::GameObject* uiAsset = ConfigTemplate(typeName, groupName);
        if (uiAsset == nullptr) return nullptr;
        if (!canRepetitionShow) {
            if (T* open = GetUIForm<T>()) return open;
        }
        return OpenUIForm<T>(typeName, groupName, uiAsset, userData);
    }
    template <class T>
    T* OpenUIForm(const std::string& uiAssetName, const std::string& uiGroupName,
                  engine::GameObject* uiAsset, const std::any& userData = {}) {
        static_assert(std::is_base_of_v<UIFormLogic, T>, "forms are opened by their logic class");
        ShowUIInfo* info = ShowUIInfo::Create(&Loomkit::Type::Of<T>(), &LogicFactory<T>, userData);
        UIFormLogic* logic = nullptr;
        try {
            logic = Open(typeid(T), uiAssetName, uiGroupName, uiAsset, info);
        } catch (...) {
            Loomkit::ReferencePool::Release(info);
            throw;
        }
        Loomkit::ReferencePool::Release(info);
        return dynamic_cast<T*>(logic);
    }
    // Forms a lower layer cannot name by class are opened by their form name ("UIMessage");
    // the form's own layer registers its class once with RegisterForm<T>. An unknown name
    // logs a warning and opens nothing.
    template <class T>
    static void RegisterForm() {
        FormOpeners()[Loomkit::Type::Of<T>().FullName()] =
            [](UIComponent& ui, const std::any& userData, bool canRepetitionShow) -> UIFormLogic* {
            return ui.OpenUIForm<T>(userData, canRepetitionShow);
        };
        FormTypes()[Loomkit::Type::Of<T>().FullName()] = &typeid(T);
    }
    UIFormLogic* OpenUIFormByName(const std::string& formName, const std::any& userData = {},
                                  bool canRepetitionShow = false);
    // Closes the open form registered under formName; nothing when none is open.
    void CloseUIFormByName(const std::string& formName, const std::any& userData = {});
    // The open form whose logic class is exactly T.
    template <class T>
    T* GetUIForm() const {
        return static_cast<T*>(FindOpenLogic(typeid(T)));
    }
    template <class T>
    void CloseUIForm(const std::any& userData = {}) {
        if (UIFormLogic* logic = FindOpenLogic(typeid(T))) CloseUIForm(logic->UIForm(), userData);
    }
    void CloseUIForm(UIForm* uiForm, const std::any& userData = {});
    void CloseAllForm();

    engine::Transform* GetuiGroupParent(const std::string& groupName) const;
    engine::GameObject* GetBg(const std::string& groupName) const;
    engine::Transform* InstanceRoot() const { return m_InstanceRoot; }

    // Scene settings.
    engine::Color UIBgColor{0, 0, 0, 0.78f};
    std::string m_UIFormHelperTypeName = "LoomkitRuntime::DefaultUIFormHelper";
    UIFormHelperBase* m_CustomUIFormHelper = nullptr;
    engine::Transform* m_InstanceRoot = nullptr;

private:
    using FormOpener = std::function<UIFormLogic*(UIComponent&, const std::any&, bool)>;
    static std::unordered_map<std::string, const std::type_info*>& FormTypes();
    static std::unordered_map<std::string, FormOpener>& FormOpeners();

    template <class T>
    static UIFormLogic* LogicFactory(engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
        }
        return object.AddComponent<T>();
    }
    UIFormLogic* Open(const std::type_info& logicType, const std::string& uiAssetName,
                      const std::string& uiGroupName, engine::GameObject* uiAsset,
                      ShowUIInfo* info);
    UIFormLogic* FindOpenLogic(const std::type_info& logicType) const;
    engine::GameObject* ConfigTemplate(const std::string& typeName, std::string& groupName) const;
    void BuildGroup(int index, const std::string& groupName);
    void BuildCamera();

    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IUIManager> m_UIManager;
    std::unordered_map<std::string, engine::Transform*> m_UIGroupNodeDict;
    std::unordered_map<std::string, engine::GameObject*> hieraarchyBgDict;
    static engine::Camera* s_UICamera;
    static int s_UICameraId;
};

}  // namespace LoomkitRuntime

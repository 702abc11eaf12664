/*
 * Turns UI form templates into placed form objects and destroys them again. The opaque pointers
 * are engine game objects throughout: InstantiateUIForm clones the template, CreateUIForm takes
 * that clone and returns its form component, and ReleaseUIForm takes the clone, not the form.
 */
#include "framework/runtime/ui/default_ui_form_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/i_ui_group.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form.h"

namespace LoomkitRuntime {

void* DefaultUIFormHelper::InstantiateUIForm(void* uiFormAsset) {
    const auto* asset = static_cast<const engine::GameObject*>(uiFormAsset);
    if (asset == nullptr) {
        Log::Error("UI form asset is invalid.");
        return nullptr;
    }
    return engine::Object::Instantiate(asset);
}

Loomkit::IUIForm* DefaultUIFormHelper::CreateUIForm(void* uiFormInstance,
                                                    Loomkit::IUIGroup* uiGroup,
                                                    const std::any& /*userData*/) {
    auto* instance = static_cast<engine::GameObject*>(uiFormInstance);
    if (instance == nullptr) {
        Log::Error("UI form instance is invalid.");
        return nullptr;
    }
    engine::Transform* transform = instance->GetTransform();
    // Without an owner or a group there is no node to look up, and the instance keeps its present
    // parent.
    engine::Transform* groupNode = Owner() != nullptr && uiGroup != nullptr
                                       ? Owner()->GetuiGroupParent(uiGroup->Name())
                                       : nullptr;
    if (groupNode != nullptr && transform->Parent() != groupNode)
        transform->SetParent(groupNode, false);
    // Placement is reset after the parent is set, because these values are relative to it.
    transform->LocalScale(engine::Vector3::one());
    transform->LocalPosition(engine::Vector3::zero());
    if (auto* rect = instance->GetComponent<engine::RectTransform>()) {
        // Zero offsets put the rectangle's corners on its anchors, so a form with stretched
        // anchors fills its group node.
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
    // An instance that already carries a UIForm keeps it, so passing the same instance again does
    // not add a second one.
    auto* form = instance->GetOrAddComponent<UIForm>();
    form->Owner(Owner());
    return form;
}

void DefaultUIFormHelper::ReleaseUIForm(void* uiFormInstance) {
    engine::Object::Destroy(static_cast<engine::GameObject*>(uiFormInstance));
}

}  // namespace LoomkitRuntime

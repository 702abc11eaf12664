/*
 * Makes the UI behaviours known to the type registry under their short and qualified names. The
 * component and WindowInfo go through TemplateFields because they also supply a ReadFields
 * function; the others register just their type and bases.
 */
#include "framework/runtime/ui/ui_runtime_types.h"

#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/entity/entity_runtime_types.h"
#include "framework/runtime/ui/default_ui_form_helper.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form.h"
#include "framework/runtime/ui/window_info.h"

namespace LoomkitRuntime {

void UIRuntimeTypes::Register() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    // The entity types come in with this call too, ahead of the UI ones.
    EntityRuntimeTypes::Register();
    engine::TemplateFields::Register<UIComponent, Behaviour, LoomkitComponent>(
        "UIComponent", &UIComponent::ReadFields, "LoomkitRuntime::UIComponent");
    engine::TemplateFields::Register<WindowInfo, Behaviour>("WindowInfo", &WindowInfo::ReadFields,
                                                            "LoomkitRuntime::WindowInfo");
    TypeRegistry::Register<UIForm, Behaviour>("UIForm", "LoomkitRuntime::UIForm");
    // Goes in ahead of the default helper, whose registration lists it as a base.
    TypeRegistry::Register<UIFormHelperBase, Behaviour>("UIFormHelperBase",
                                                        "LoomkitRuntime::UIFormHelperBase");
    TypeRegistry::Register<DefaultUIFormHelper, Behaviour, UIFormHelperBase>(
        "DefaultUIFormHelper", "LoomkitRuntime::DefaultUIFormHelper");
}

}  // namespace LoomkitRuntime

#include "ui/ui_types.h"

#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/core/data/data.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/camera/camera_assist_component.h"
#include "ui/camera/follow_camera_component.h"
#include "ui/camera/follow_cinema.h"
#include "ui/camera/look_camera.h"
#include "ui/ui_message.h"
#include "ui/ui_move.h"
#include "ui/ui_move_bind.h"

void UITypes::Register() {
    using engine::Behaviour;
    using engine::TemplateFields;
    using engine::TypeRegistry;
    TypeRegistry::Register<FollowCinema, Loomkit::Data>("FollowCinema");
    TemplateFields::Register<FollowCameraComponent, Behaviour>("FollowCameraComponent",
                                                               &FollowCameraComponent::ReadFields);
    TemplateFields::Register<LookCamera, Behaviour>("LookCamera", &LookCamera::ReadFields);
    TemplateFields::Register<CameraAssistComponent, Behaviour, LoomkitRuntime::LoomkitComponent>(
        "CameraAssistComponent", &CameraAssistComponent::ReadFields);
    TypeRegistry::Register<UIMoveBind, Behaviour>("UIMoveBind");
    TypeRegistry::Register<UIMove, Behaviour>("UIMove");
    LoomkitRuntime::UIComponent::RegisterForm<UIMessage>();
}

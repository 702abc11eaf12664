#include "scene/scene_types.h"

#include "engine/assets/template_fields.h"
#include "scene/trigger_component.h"

void SceneTypes::Register() {
    engine::TemplateFields::Register<TriggerComponent, engine::Behaviour>(
        "TriggerComponent", &TriggerComponent::ReadFields);
}

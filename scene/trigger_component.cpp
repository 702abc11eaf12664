/*
 * Hands the trigger's target reference to the engine's reference visitor and fills it from the
 * field named SendTarget.
 */
#include "scene/trigger_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/reference_visitor.h"

void TriggerComponent::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(SendTarget); }

void TriggerComponent::ReadFields(engine::FieldReader& reader, TriggerComponent& component) {
    reader.Field("SendTarget", component.SendTarget);
}

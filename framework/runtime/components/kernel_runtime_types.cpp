/*
 * Enters the kernel components in the engine's type registry under a short and a
 * namespace-qualified name, together with their base classes. Components with settings go through
 * TemplateFields, which also takes the function that reads those settings; the others go straight
 * to TypeRegistry. A new component needs an entry here before a scene template can name it.
 */
#include "framework/runtime/components/kernel_runtime_types.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/components/reference_pool_component.h"

namespace LoomkitRuntime {

void KernelRuntimeTypes::Register() {
    using engine::Behaviour;
    using engine::TemplateFields;
    using engine::TypeRegistry;
    // The constructors of this class are protected, so the entry describes a shared base rather
    // than something to instantiate.
    TypeRegistry::Register<LoomkitComponent, Behaviour>("LoomkitComponent",
                                                        "LoomkitRuntime::LoomkitComponent");
    // The template arguments after the class itself are its bases, listed from Behaviour down.
    TemplateFields::Register<BaseComponent, Behaviour, LoomkitComponent>(
        "BaseComponent", &BaseComponent::ReadFields, "LoomkitRuntime::BaseComponent");
    TemplateFields::Register<ReferencePoolComponent, Behaviour, LoomkitComponent>(
        "ReferencePoolComponent", &ReferencePoolComponent::ReadFields,
        "LoomkitRuntime::ReferencePoolComponent");
    TemplateFields::Register<ProcedureComponent, Behaviour, LoomkitComponent>(
        "ProcedureComponent", &ProcedureComponent::ReadFields,
        "LoomkitRuntime::ProcedureComponent");
    // This component and the next have no ReadFields to pass, so they are registered without one.
    TypeRegistry::Register<EventComponent, Behaviour, LoomkitComponent>(
        "EventComponent", "LoomkitRuntime::EventComponent");
    TypeRegistry::Register<FsmComponent, Behaviour, LoomkitComponent>(
        "FsmComponent", "LoomkitRuntime::FsmComponent");
}

}  // namespace LoomkitRuntime

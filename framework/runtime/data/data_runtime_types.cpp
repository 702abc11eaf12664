/*
 * Registers the setting, data, data node and data table components and the default setting helper
 * under their class names, so that they can be created from a name in a scene template.
 */
#include "framework/runtime/data/data_runtime_types.h"

#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/default_setting_helper.h"
#include "framework/runtime/components/setting_component.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_node_component.h"
#include "framework/runtime/data/data_table_component.h"

namespace LoomkitRuntime {

void DataRuntimeTypes::Register() {
    using engine::TypeRegistry;
    // The qualified name is the default of SettingComponent's m_SettingHelperTypeName; change both
    // together or the default helper is no longer found by that name.
    TypeRegistry::Register<DefaultSettingHelper, SettingHelperBase, engine::Behaviour>(
        "DefaultSettingHelper", "LoomkitRuntime::DefaultSettingHelper");
    // Components with template fields register through TemplateFields, which also takes their
    // ReadFields.
    engine::TemplateFields::Register<SettingComponent, LoomkitComponent, engine::Behaviour>(
        "SettingComponent", &SettingComponent::ReadFields, "LoomkitRuntime::SettingComponent");
    engine::TemplateFields::Register<DataComponent, LoomkitComponent, engine::Behaviour>(
        "DataComponent", &DataComponent::ReadFields, "LoomkitRuntime::DataComponent");
    // This component and the next have no ReadFields, so the plain type registry is enough.
    TypeRegistry::Register<DataNodeComponent, LoomkitComponent, engine::Behaviour>(
        "DataNodeComponent", "LoomkitRuntime::DataNodeComponent");
    TypeRegistry::Register<DataTableComponent, LoomkitComponent, engine::Behaviour>(
        "DataTableComponent", "LoomkitRuntime::DataTableComponent");
}

}  // namespace LoomkitRuntime

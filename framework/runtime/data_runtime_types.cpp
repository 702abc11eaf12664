/*
 * Enters the setting and data components in the engine's type registry, each under a short name
 * and a namespace-qualified one. A lookup by name can find these classes only once Register has
 * run, so call it before anything creates them by name.
 */
#include "framework/runtime/data_runtime_types.h"

#include "engine/core/type_registry.h"
#include "framework/runtime/data_component.h"
#include "framework/runtime/data_node_component.h"
#include "framework/runtime/data_table_component.h"
#include "framework/runtime/default_setting_helper.h"
#include "framework/runtime/setting_component.h"

namespace LoomkitRuntime {

void DataRuntimeTypes::Register() {
    using engine::TypeRegistry;
    // This entry also lists SettingHelperBase, the helper's more specific base, while the
    // components below list just engine::Behaviour.
    TypeRegistry::Register<DefaultSettingHelper, SettingHelperBase, engine::Behaviour>(
        "DefaultSettingHelper", "LoomkitRuntime::DefaultSettingHelper");
    TypeRegistry::Register<SettingComponent, engine::Behaviour>("SettingComponent", "LoomkitRuntime::SettingComponent");
    TypeRegistry::Register<DataComponent, engine::Behaviour>("DataComponent", "LoomkitRuntime::DataComponent");
    TypeRegistry::Register<DataNodeComponent, engine::Behaviour>("DataNodeComponent",
                                                                 "LoomkitRuntime::DataNodeComponent");
    TypeRegistry::Register<DataTableComponent, engine::Behaviour>("DataTableComponent",
                                                                  "LoomkitRuntime::DataTableComponent");
}

}  // namespace LoomkitRuntime

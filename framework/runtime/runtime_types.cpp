/*
 * Runs the registration of the kernel, data, entity, utility and UI groups in a fixed order; each
 * group lists its own types, so a new group needs a call here.
 */
#include "framework/runtime/runtime_types.h"

#include "framework/runtime/components/kernel_runtime_types.h"
#include "framework/runtime/data/data_runtime_types.h"
#include "framework/runtime/entity/entity_runtime_types.h"
#include "framework/runtime/ui/ui_runtime_types.h"
#include "framework/runtime/utility/utility_runtime_types.h"

namespace LoomkitRuntime {

void RuntimeTypes::Register() {
    KernelRuntimeTypes::Register();
    DataRuntimeTypes::Register();
    EntityRuntimeTypes::Register();
    UtilityRuntimeTypes::Register();
    UIRuntimeTypes::Register();
}

}  // namespace LoomkitRuntime

#include "framework/core/module_catalog.h"

#include "framework/core/event_manager.h"
#include "framework/core/loomkit_entry.h"

namespace Loomkit {

void ModuleCatalog::RegisterAll() {
    LoomkitEntry::RegisterModuleType<EventManager>();
}

}  // namespace Loomkit

/*
 * Tells LoomkitEntry how to build each framework module. Registering stores a factory under the
 * class's full name and constructs nothing; the module itself is made when its interface is first
 * requested.
 */
#include "framework/core/base/module_catalog.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_manager.h"
#include "framework/core/data/data_node_manager.h"
#include "framework/core/entity/entity_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/fsm/fsm_manager.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/pool/object_pool_manager.h"
#include "framework/core/procedure/procedure_manager.h"
#include "framework/core/services/debugger_manager.h"
#include "framework/core/services/gift_manager.h"
#include "framework/core/setting/setting_manager.h"
#include "framework/core/sound/sound_manager.h"
#include "framework/core/table/data_table_manager.h"
#include "framework/core/ui/ui_manager.h"

namespace Loomkit {

// The order of these lines does not decide the step order, which follows priority and then
// creation. A class is found by the name derived from its interface: a request for
// Loomkit::IFsmManager looks for Loomkit::FsmManager, so both names must keep that pattern. Each
// class must be default-constructible.
void ModuleCatalog::RegisterAll() {
    LoomkitEntry::RegisterModuleType<EventManager>();
    LoomkitEntry::RegisterModuleType<FsmManager>();
    LoomkitEntry::RegisterModuleType<ProcedureManager>();
    LoomkitEntry::RegisterModuleType<DebuggerManager>();
    LoomkitEntry::RegisterModuleType<GiftManager>();
    LoomkitEntry::RegisterModuleType<SoundManager>();
    LoomkitEntry::RegisterModuleType<LocalizationManager>();
    LoomkitEntry::RegisterModuleType<DataManager>();
    LoomkitEntry::RegisterModuleType<DataNodeManager>();
    LoomkitEntry::RegisterModuleType<DataTableManager>();
    LoomkitEntry::RegisterModuleType<SettingManager>();
    LoomkitEntry::RegisterModuleType<ObjectPoolManager>();
    LoomkitEntry::RegisterModuleType<EntityManager>();
    LoomkitEntry::RegisterModuleType<UIManager>();
}

}  // namespace Loomkit

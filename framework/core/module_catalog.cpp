/*
 * Registers the concrete manager classes with LoomkitEntry in one fixed sequence, unconditionally
 * and with no state of its own. A manager added to this list needs its header included above as
 * well as its own line in RegisterAll.
 */
#include "framework/core/module_catalog.h"

#include "framework/core/data_manager.h"
#include "framework/core/data_node_manager.h"
#include "framework/core/data_table_manager.h"
#include "framework/core/debugger_manager.h"
#include "framework/core/entity_manager.h"
#include "framework/core/event_manager.h"
#include "framework/core/fsm_manager.h"
#include "framework/core/gift_manager.h"
#include "framework/core/localization_manager.h"
#include "framework/core/loomkit_entry.h"
#include "framework/core/object_pool_manager.h"
#include "framework/core/procedure_manager.h"
#include "framework/core/setting_manager.h"
#include "framework/core/sound_manager.h"
#include "framework/core/ui_manager.h"

namespace Loomkit {

// Nothing here remembers an earlier call, so a second call repeats every registration.
void ModuleCatalog::RegisterAll() {
    // The class is passed only as a template argument; no manager object is made in this function
    // itself.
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

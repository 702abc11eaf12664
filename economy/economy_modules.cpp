/*
 * Fetches DataGood from the data manager; the module must already exist there when Goods is
 * called.
 */
#include "economy/economy_modules.h"

#include "economy/data_good.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_manager.h"

DataGood& EconomyModules::Goods() {
    return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>()->GetData<DataGood>();
}

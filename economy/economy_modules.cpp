#include "economy/economy_modules.h"

#include "economy/data_good.h"
#include "framework/core/data_manager.h"
#include "framework/core/loomkit_entry.h"

DataGood& EconomyModules::Goods() {
    return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>()->GetData<DataGood>();
}

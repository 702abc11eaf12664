/*
 * Finds the played world's record through the data manager and derives service pay from it. Record
 * is looked up anew on each call, so no pointer is kept here.
 */
#include "scene/current_world.h"

#include "economy/grow_updata_with_good.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/type.h"
#include "framework/core/data/i_data_manager.h"
#include "world/data_world.h"
#include "world/hr_room_info.h"
#include "world/world_info.h"

WorldInfo* CurrentWorld::Record() {
    auto* data = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    auto* world = data != nullptr
                      ? static_cast<DataWorld*>(data->FindData(Loomkit::Type::Of<DataWorld>()))
                      : nullptr;
    return world != nullptr ? world->WorldInfo() : nullptr;
}

double CurrentWorld::ServicePay(double levelValue) {
    const WorldInfo* world = Record();
    const HRRoomInfo* room = world != nullptr ? world->HRRoomInfo() : nullptr;
    const GrowUpdataWithGood* income = room != nullptr ? room->Level_IncomeInfo() : nullptr;
    // A missing record, room or income entry counts as level 0 and pays levelValue unchanged; at
    // level 2, a value of 10 pays 10 × 3 = 30.
    const int incomeLevel = income != nullptr ? income->Level() : 0;
    return levelValue * (incomeLevel + 1);
}

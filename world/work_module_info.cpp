/*
 * Derives a station's income rate from its level value and the virtual GetWorkTime, so overriding
 * that time also changes the rate.
 */
#include "world/work_module_info.h"

#include "economy/grow_up_progress_good.h"
#include "world/station_economy.h"

float WorkModuleInfo::GetWorkTime() { return StationEconomy::WorkTime; }

double WorkModuleInfo::GetProduceSpeedSec() {
    if (!Unlocked() || LevelInfo() == nullptr) return 0;
    return static_cast<double>(LevelInfo()->GetGrowUpValue()) / GetWorkTime();
}

/*
 * Looks up costs by station ID or level, turning entries outside a list into 0.
 */
#include "world/station_economy.h"

#include <algorithm>

// ID 1 reads index 0; ID 0 becomes level -1 and gives 0.
double StationEconomy::ById(std::span<const double> list, int id) { return ByLevel(list, id - 1); }

double StationEconomy::ByLevel(std::span<const double> list, int level) {
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) return 0;
    return list[static_cast<std::size_t>(level)];
}

double StationEconomy::LevelUpById(std::span<const double> first, std::span<const double> later,
                                   int id, int level) {
    // Only level 0 uses the first list.
    return ById(level == 0 ? first : later, id);
}

bool StationEconomy::Contains(std::span<const int> ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

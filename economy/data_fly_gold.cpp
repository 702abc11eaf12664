/*
 * Passes the elapsed time of each update on to the records in the list; an empty list makes it a
 * no-op.
 */
#include "economy/data_fly_gold.h"

#include "economy/fly_gold_world_info.h"
#include "framework/core/base/loomkit_log.h"

void DataFlyGold::Init() { Loomkit::LoomkitLog::Info("Init DataFlyGold"); }

void DataFlyGold::Load() {
    Loomkit::LoomkitLog::Info("Load DataFlyGold");
    IsLoaded(true);
}

void DataFlyGold::OnUpdate(float elapseSeconds, float) {
    // The pointers are used without a test, so the list must hold no null.
    for (FlyGoldWorldInfo* record : flyGoldWorldInfoList) record->OnUpdate(elapseSeconds);
}

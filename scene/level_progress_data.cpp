/*
 * Takes level point data from the reference pool and fills it; LevelProgressUIChild gives it back
 * when cleared.
 */
#include "scene/level_progress_data.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

LevelProgressData* LevelProgressData::Create(GrowUpProgressGood* levelInfo,
                                             std::function<void()> showLevelUpInfo,
                                             std::function<bool()> canShow, bool canShowAd) {
    auto* data = Loomkit::ReferencePool::Acquire<LevelProgressData>();
    data->LevelInfo = levelInfo;
    data->ShowLevelUpInfo = std::move(showLevelUpInfo);
    data->CanShow = std::move(canShow);
    data->CanShowAd = canShowAd;
    return data;
}

// Resetting the callbacks also frees whatever they captured; the level record is only forgotten,
// not deleted.
void LevelProgressData::Clear() {
    LevelInfo = nullptr;
    ShowLevelUpInfo = nullptr;
    CanShow = nullptr;
    CanShowAd = false;
}

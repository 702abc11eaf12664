/*
 * Builds the user data of an unlock point from a pooled object. Create overwrites each field, so
 * nothing from an earlier use shows through, and Clear empties them again.
 */
#include "scene/unlock_progress_data.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

UnlockProgressData* UnlockProgressData::Create(UnlockDataProgressGood* unlockInfo,
                                               std::function<void()> showUnlockInfo,
                                               std::function<void()> showLockInfo,
                                               std::function<bool()> canShow, bool canShowAd) {
    auto* data = Loomkit::ReferencePool::Acquire<UnlockProgressData>();
    data->UnlockInfo = unlockInfo;
    data->ShowUnlockInfo = std::move(showUnlockInfo);
    data->ShowLockInfo = std::move(showLockInfo);
    data->CanShow = std::move(canShow);
    data->CanShowAd = canShowAd;
    return data;
}

// Assigning null to the callbacks destroys what they captured, so an object waiting in the pool
// keeps no captures alive.
void UnlockProgressData::Clear() {
    UnlockInfo = nullptr;
    ShowUnlockInfo = nullptr;
    ShowLockInfo = nullptr;
    CanShow = nullptr;
    CanShowAd = false;
}

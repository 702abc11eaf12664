#pragma once

#include <functional>

#include "framework/core/pool/i_reference.h"

class UnlockDataProgressGood;

// User data of an unlock point: the record it pays into and what the station does around it.
class UnlockProgressData final : public Loomkit::IReference {
public:
    UnlockDataProgressGood* UnlockInfo = nullptr;
    std::function<void()> ShowUnlockInfo;
    std::function<void()> ShowLockInfo;
    // May the point be visible now.
    std::function<bool()> CanShow;
    // Unlocked by a rewarded ad instead of money.
    bool CanShowAd = false;

    static UnlockProgressData* Create(UnlockDataProgressGood* unlockInfo,
                                      std::function<void()> showUnlockInfo,
                                      std::function<void()> showLockInfo,
                                      std::function<bool()> canShow, bool canShowAd);
    void Clear() override;
};

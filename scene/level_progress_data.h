#pragma once

#include <functional>

#include "framework/core/pool/i_reference.h"

class GrowUpProgressGood;

// User data of a level point: the level record it pays into and the station's reaction.
class LevelProgressData final : public Loomkit::IReference {
public:
    GrowUpProgressGood* LevelInfo = nullptr;
    std::function<void()> ShowLevelUpInfo;
    // May the point be visible now.
    std::function<bool()> CanShow;
    // Levelled by a rewarded ad instead of money.
    bool CanShowAd = false;

    static LevelProgressData* Create(GrowUpProgressGood* levelInfo,
                                     std::function<void()> showLevelUpInfo,
                                     std::function<bool()> canShow, bool canShowAd);
    void Clear() override;
};

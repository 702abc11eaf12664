#pragma once

#include <any>

#include "scene/progress_ui_child_base.h"

class LevelProgressData;

// The spot that raises a station's level: paid in instalments into its level record, or
// levelled by a rewarded ad. After a level-up it pays nothing until the player steps off.
class LevelProgressUIChild final : public ProgressUIChildBase {
public:
    LevelProgressData* Data = nullptr;
    // The level this point is paying towards.
    int currentLevel = 0;

    // User data: the LevelProgressData, returned to the pool when cleared.
    void OnShow(const std::any& userData) override;
    void Clear() override;

    double Price() const override;
    double PaidIn() const override;

private:
    int StationLevel() const;
    void OnValueChange_Level(int level);

    bool AdMode() const override;
    bool CanShowPoint() const override;
    bool IsFinished() const override;
    bool PaymentsHeld() const override { return currentLevel != StationLevel(); }
    GoodInfo* Purse() const override;
    void PayIn(double amount) override;
    void GrantAdReward() override;
    void OnLeaveSpot() override { currentLevel = StationLevel(); }
    bool UIVisible() const override { return CanShowPoint(); }
};

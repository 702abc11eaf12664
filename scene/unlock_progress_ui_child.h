#pragma once

#include <any>

#include "scene/progress_ui_child_base.h"

class UnlockProgressData;

// The spot that buys a station (or the cashier's hire): paid in instalments into the
// station's unlock record, or unlocked by a rewarded ad.
class UnlockProgressUIChild final : public ProgressUIChildBase {
public:
    UnlockProgressData* Data = nullptr;

    // User data: the UnlockProgressData, returned to the pool when cleared.
    void OnShow(const std::any& userData) override;
    void Clear() override;

    double Price() const override;
    double PaidIn() const override;

private:
    bool Unlocked() const;
    void OnValueChange_Unlock(bool unlocked);

    bool AdMode() const override;
    bool CanShowPoint() const override;
    bool IsFinished() const override { return Unlocked(); }
    GoodInfo* Purse() const override;
    void PayIn(double amount) override;
    // Also with nothing to pay: a record whose price is already covered unlocks on the call.
    bool PaysAt(double paidIn, double target) const override { return paidIn <= target; }
    void GrantAdReward() override;
    bool UIVisible() const override { return !Unlocked() && CanShowPoint(); }
};

/*
 * Connects a payment spot to an unlock record. OnShow takes the record from the user data, sets
 * the starting progress and listens for the unlock; the small overrides then answer from that
 * record, giving zero, false or null when there is none. Payments and ad rewards both act on the
 * record, and the change comes back through OnValueChange_Unlock, which hides the point and tells
 * the station. Clear gives the user data back to the pool.
 */
#include "scene/unlock_progress_ui_child.h"

#include "economy/unlock_data_progress_good.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/touch_progress_component.h"
#include "scene/unlock_progress_data.h"

void UnlockProgressUIChild::OnShow(const std::any& userData) {
    ProgressUIChildBase::OnShow(userData);
    // The pointer form of any_cast gives null on a different type instead of throwing.
    const auto* data = std::any_cast<UnlockProgressData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
    AttachSpot();
    if (Data == nullptr || Data->UnlockInfo == nullptr) return;
    // The share already paid: 50 of 200 gives 0.25. The price test keeps a free point from
    // dividing by zero.
    const float paid = Price() > 0 ? static_cast<float>(PaidIn() / Price()) : 0.f;
    SetSpotProgress(paid);
    // A record already unlocked returns before Register, so this path neither listens for the
    // change nor grants build experience.
    if (Unlocked()) {
        SetUIActive(false);
        if (Data->ShowUnlockInfo) Data->ShowUnlockInfo();
        return;
    }
    SetUIActive(CanShowPoint());
    if (Data->ShowLockInfo) Data->ShowLockInfo();
    Register(Data->UnlockInfo->IsUnlock(),
             [this](const bool& unlocked) { OnValueChange_Unlock(unlocked); });
    // An ad point starts empty, whatever share was set on the spot above.
    if (AdMode()) {
        SetRing(0.f);
        SetSpotProgress(0.f);
    } else {
        SetRing(paid);
    }
    RefreshLabel();
}

void UnlockProgressUIChild::Clear() {
    ProgressUIChildBase::Clear();
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
}

bool UnlockProgressUIChild::Unlocked() const {
    return Data != nullptr && Data->UnlockInfo != nullptr && Data->UnlockInfo->Unlocked();
}

double UnlockProgressUIChild::Price() const {
    return Data != nullptr && Data->UnlockInfo != nullptr ? Data->UnlockInfo->GetUnlockCost().Count
                                                          : 0.0;
}

double UnlockProgressUIChild::PaidIn() const {
    return Data != nullptr && Data->UnlockInfo != nullptr ? Data->UnlockInfo->GetGold().Value()
                                                          : 0.0;
}

bool UnlockProgressUIChild::AdMode() const { return Data != nullptr && Data->CanShowAd; }

bool UnlockProgressUIChild::CanShowPoint() const {
    // An empty CanShow counts as permission.
    return Data != nullptr && (!Data->CanShow || Data->CanShow());
}

GoodInfo* UnlockProgressUIChild::Purse() const {
    return Data != nullptr && Data->UnlockInfo != nullptr ? Data->UnlockInfo->GetGoodInfo()
                                                          : nullptr;
}

void UnlockProgressUIChild::PayIn(double amount) { Data->UnlockInfo->AddGetGold(amount); }

void UnlockProgressUIChild::GrantAdReward() {
    if (Data == nullptr || Data->UnlockInfo == nullptr) return;
    // The spot and whether it is stood on are read before Unlock, while this point still holds
    // them.
    TouchProgressComponent* spot = touchProgressComponent;
    const bool stoodOn = StoodOn();
    // The station takes this point away and may put its level point on the same spot; nothing
    // of this point is touched after the unlock.
    Data->UnlockInfo->Unlock();
    if (!stoodOn || spot == nullptr) return;
    // The player who just watched the ad still stands here: the next point does not ask for
    // another one at once.
    if (auto* next = dynamic_cast<ProgressUIChildBase*>(spot->SendTarget()))
        next->AdWatchedAtThisVisit();
}

void UnlockProgressUIChild::OnValueChange_Unlock(bool unlocked) {
    SetUIActive(CanShowPoint() && !unlocked);
    if (!unlocked) return;
    if (Data->ShowUnlockInfo) Data->ShowUnlockInfo();
    GrantBuildExp();
}

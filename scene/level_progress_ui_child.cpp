/*
 * Connects a floor spot to a level record, giving the base class the price, the amount paid and
 * the visibility it asks for. OnShow takes over the pooled data, subscribes to the record's level
 * and draws the progress so far. Each level change then resets the ring and runs the station's
 * callback.
 */
#include "scene/level_progress_ui_child.h"

#include "economy/grow_up_progress_good.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/level_progress_data.h"

void LevelProgressUIChild::OnShow(const std::any& userData) {
    ProgressUIChildBase::OnShow(userData);
    const auto* data = std::any_cast<LevelProgressData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
    AttachSpot();
    if (Data == nullptr || Data->LevelInfo == nullptr) return;
    currentLevel = StationLevel();
    Register(Data->LevelInfo->CurrentLevel(),
             [this](const int& level) { OnValueChange_Level(level); });
    SetUIActive(CanShowPoint());
    // With 50 paid of 200 the ring starts at 0.25. Ad mode and a price of 0 both start it empty,
    // the latter also avoiding a division by zero.
    const float paid = !AdMode() && Price() > 0 ? static_cast<float>(PaidIn() / Price()) : 0.f;
    SetSpotProgress(paid);
    SetRing(paid);
    RefreshLabel();
}

void LevelProgressUIChild::Clear() {
    ProgressUIChildBase::Clear();
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
    currentLevel = 0;
}

int LevelProgressUIChild::StationLevel() const {
    return Data != nullptr && Data->LevelInfo != nullptr ? Data->LevelInfo->Level() : 0;
}

double LevelProgressUIChild::Price() const {
    return Data != nullptr && Data->LevelInfo != nullptr ? Data->LevelInfo->GetLevelUpCost().Count
                                                         : 0.0;
}

double LevelProgressUIChild::PaidIn() const {
    return Data != nullptr && Data->LevelInfo != nullptr ? Data->LevelInfo->GetGold().Value() : 0.0;
}

bool LevelProgressUIChild::AdMode() const { return Data != nullptr && Data->CanShowAd; }

bool LevelProgressUIChild::CanShowPoint() const {
    // Without a CanShow callback the point counts as visible.
    return Data != nullptr && (!Data->CanShow || Data->CanShow());
}

bool LevelProgressUIChild::IsFinished() const {
    return Data == nullptr || Data->LevelInfo == nullptr || Data->LevelInfo->IsMaxLevel();
}

GoodInfo* LevelProgressUIChild::Purse() const {
    return Data != nullptr && Data->LevelInfo != nullptr ? Data->LevelInfo->GetGoodInfo() : nullptr;
}

void LevelProgressUIChild::PayIn(double amount) { Data->LevelInfo->AddGetGold(amount); }

void LevelProgressUIChild::GrantAdReward() {
    if (Data != nullptr && Data->LevelInfo != nullptr) Data->LevelInfo->UpLevel();
}

// currentLevel is deliberately left at the old level here: the mismatch keeps PaymentsHeld true
// until OnLeaveSpot catches up.
void LevelProgressUIChild::OnValueChange_Level(int /*level*/) {
    SetUIActive(CanShowPoint());
    GrantBuildExp();
    SetSpotProgress(0.f);
    SetRing(0.f);
    if (Data->ShowLevelUpInfo) Data->ShowLevelUpInfo();
    RefreshLabel();
}

/*
 * Runs the flying rewards of one world: it spawns them on a timer, counts them down and recycles
 * them. Each OnUpdate first ages the rewards in the list, then advances the spawn timer if the
 * owner allows it and no reward is on screen. When the interval is reached, the supplied factory
 * makes the next reward. The list owns its rewards, and each is released to the pool as it leaves.
 */
#include "economy/fly_gold_world_info.h"

#include <algorithm>

#include "economy/fly_gold_dat_info.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"

namespace {

bool CountsDown(const FlyGoldDatInfo& info) {
    return info.State() == FlyState::CountDown || info.State() == FlyState::CountDownAndShow;
}

}  // namespace

FlyGoldWorldInfo* FlyGoldWorldInfo::Create(const std::string& key, Loomkit::DataNode* parentNode,
                                           float flyNextTime, CanFlyStart canFlyStart,
                                           RandomFlyRewardInfo getRandomFlyRewardInfo) {
    auto* record = Loomkit::DataNodeVariable::Create<FlyGoldWorldInfo>(key, parentNode);
    record->flyNextTime = flyNextTime;
    record->currentShowTime = 0;
    record->canFlyStart = std::move(canFlyStart);
    record->getRandomFlyRewardInfo = std::move(getRandomFlyRewardInfo);
    return record;
}

void FlyGoldWorldInfo::AddFlyReward(FlyGoldDatInfo* info) {
    Loomkit::LoomkitLog::Debug("FlyGold Apple rewrdID:{0}", info->RewardID());
    flyRewardList.push_back(info);
}

void FlyGoldWorldInfo::ChangeFlyGoldInfoState(FlyGoldDatInfo* info, FlyState state) {
    if (state != FlyState::Init) {
        info->State(state);
    } else if (info->RewardID() != 0) {
        Remove(info);
    }
}

void FlyGoldWorldInfo::Remove(FlyGoldDatInfo* info) {
    const auto found = std::find(flyRewardList.begin(), flyRewardList.end(), info);
    // Releases only what the list still holds, so removing the same reward twice does not release
    // it twice.
    if (found == flyRewardList.end()) return;
    flyRewardList.erase(found);
    Loomkit::ReferencePool::Release(info);
}

void FlyGoldWorldInfo::OnUpdate(float dt) {
    CountDown(dt);
    if (!canFlyStart || !canFlyStart()) return;
    // The spawn timer stands still while a reward is on screen; it resumes from its old value, not
    // from zero.
    if (RewardOnScreen()) return;
    currentShowTime += dt;
    if (currentShowTime < flyNextTime) return;
    // Drops the overshoot: with an interval of 60, a timer at 60.3 restarts at 0. The interval is
    // used up even if no reward is made.
    currentShowTime = 0;
    Loomkit::LoomkitLog::Debug("FlyGold will apple ");
    if (!getRandomFlyRewardInfo) return;
    if (FlyGoldDatInfo* info = getRandomFlyRewardInfo(Key())) AddFlyReward(info);
}

void FlyGoldWorldInfo::CountDown(float dt) {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = flyRewardList.size(); i-- > 0;) {
        FlyGoldDatInfo* info = flyRewardList[i];
        if (!CountsDown(*info)) continue;
        info->LeftTime(info->LeftTime() - dt);
        // A reward with 0.01 seconds left and a dt of 0.02 reaches -0.01 and is recycled. In
        // CountDownAndShow the time may run below zero; the reward stays until its state changes.
        if (info->State() == FlyState::CountDown && info->LeftTime() <= 0) {
            Loomkit::LoomkitLog::Debug("flygold rewardID:{0} is recycle", info->RewardID());
            flyRewardList.erase(flyRewardList.begin() + static_cast<std::ptrdiff_t>(i));
            Loomkit::ReferencePool::Release(info);
        }
    }
}

bool FlyGoldWorldInfo::RewardOnScreen() const {
    // Looks at the newest entry alone, since new rewards are added at the back.
    return !flyRewardList.empty() && !CountsDown(*flyRewardList.back());
}

std::string FlyGoldWorldInfo::ToDataString() const { return "FlyGold_" + Key(); }

void FlyGoldWorldInfo::Clear() {
    for (FlyGoldDatInfo* info : flyRewardList) Loomkit::ReferencePool::Release(info);
    flyRewardList.clear();
    // Restores the field's default, so a reused record starts like a new one.
    flyNextTime = 60;
    currentShowTime = 0;
    canFlyStart = nullptr;
    getRandomFlyRewardInfo = nullptr;
    Loomkit::DataNodeVariable::Clear();
}

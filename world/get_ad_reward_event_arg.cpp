/*
 * Fills a pooled event with the kind and amount of an ad reward.
 */
#include "world/get_ad_reward_event_arg.h"

#include "framework/core/pool/reference_pool.h"

GetAdRewardEventArg* GetAdRewardEventArg::Create(ConstClassValue::AdRewardType type,
                                                 double rewardValue) {
    auto* e = Loomkit::ReferencePool::Acquire<GetAdRewardEventArg>();
    e->AdRewardType = type;
    e->RewardValue = rewardValue;
    return e;
}

void GetAdRewardEventArg::Clear() {
    // These are the member defaults, so a reused event starts like a new one.
    AdRewardType = ConstClassValue::AdRewardType::Money;
    RewardValue = 0;
}

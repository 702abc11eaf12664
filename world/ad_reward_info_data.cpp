/*
 * Hands out pooled reward records: Create sets both fields on a record taken from the pool, and
 * Clear restores the defaults before reuse.
 */
#include "world/ad_reward_info_data.h"

#include "framework/core/pool/reference_pool.h"

AdRewardInfoData* AdRewardInfoData::Create(ConstClassValue::AdRewardType type, double rewardValue) {
    auto* data = Loomkit::ReferencePool::Acquire<AdRewardInfoData>();
    data->AdRewardType = type;
    data->RewardValue = rewardValue;
    return data;
}

void AdRewardInfoData::Clear() {
    AdRewardType = ConstClassValue::AdRewardType::Money;
    RewardValue = 0;
}

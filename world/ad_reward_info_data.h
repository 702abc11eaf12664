#pragma once

#include "framework/core/pool/i_reference.h"
#include "world/const_class_value.h"

// What an ad-reward pickup offers: gold, or seconds of a speed buff. Pooled; the offer panel
// it is opened with releases it when it closes.
class AdRewardInfoData final : public Loomkit::IReference {
public:
    static AdRewardInfoData* Create(ConstClassValue::AdRewardType type, double rewardValue);

    void Clear() override;

    ConstClassValue::AdRewardType AdRewardType = ConstClassValue::AdRewardType::Money;
    double RewardValue = 0;
};

#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"
#include "world/const_class_value.h"

// An ad reward was granted; the pickup that offered it goes away.
class GetAdRewardEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<GetAdRewardEventArg>(); }
    int Id() const override { return EventId(); }

    static GetAdRewardEventArg* Create(ConstClassValue::AdRewardType type, double rewardValue);

    void Clear() override;

    ConstClassValue::AdRewardType AdRewardType = ConstClassValue::AdRewardType::Money;
    double RewardValue = 0;
};

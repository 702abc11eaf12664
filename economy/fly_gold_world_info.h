#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/fly_state.h"
#include "framework/core/data/data_node_variable.h"

class FlyGoldDatInfo;

namespace Loomkit {
class DataNode;
}

// The flying-gold rewards of one world: a reward appears every flyNextTime seconds while
// none is on screen and the owner allows it, then counts down until it is recycled.
class FlyGoldWorldInfo final : public Loomkit::DataNodeVariable {
public:
    static constexpr const char* FlyGoldWorldKey = "FlyGoldWorld_{0}";
    using CanFlyStart = std::function<bool()>;
    // Makes the next reward for the record's key, or none.
    using RandomFlyRewardInfo = std::function<FlyGoldDatInfo*(const std::string& key)>;

    static FlyGoldWorldInfo* Create(const std::string& key, Loomkit::DataNode* parentNode,
                                    float flyNextTime, CanFlyStart canFlyStart,
                                    RandomFlyRewardInfo getRandomFlyRewardInfo);

    const std::vector<FlyGoldDatInfo*>& FlyRewardList() const { return flyRewardList; }

    void AddFlyReward(FlyGoldDatInfo* info);
    // Init takes the reward off the list and releases it; any other state is set on it.
    void ChangeFlyGoldInfoState(FlyGoldDatInfo* info, FlyState state);
    void OnUpdate(float dt);

    std::string ToDataString() const override;
    void Clear() override;

private:
    void CountDown(float dt);
    bool RewardOnScreen() const;
    void Remove(FlyGoldDatInfo* info);

    std::vector<FlyGoldDatInfo*> flyRewardList;
    float flyNextTime = 60;
    float currentShowTime = 0;
    CanFlyStart canFlyStart;
    RandomFlyRewardInfo getRandomFlyRewardInfo;
};

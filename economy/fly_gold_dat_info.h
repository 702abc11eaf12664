#pragma once

#include "economy/fly_state.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {
class IEventManager;
}

// One flying-gold reward: which reward it grants, where it is in its life, and how long
// its countdown still runs. Every state change is announced (queued).
class FlyGoldDatInfo final : public Loomkit::IReference {
public:
    // Starts Flying.
    static FlyGoldDatInfo* Create(int rewardID, float leftTime);

    FlyState State() const { return m_State; }
    void State(FlyState state);

    int RewardID() const { return m_RewardID; }
    float LeftTime() const { return m_LeftTime; }
    void LeftTime(float seconds) { m_LeftTime = seconds; }

    void Clear() override;

private:
    FlyState m_State = FlyState::Init;
    int m_RewardID = 0;
    float m_LeftTime = 0;
    Loomkit::IEventManager* m_Events = nullptr;
};

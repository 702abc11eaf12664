/*
 * Keeps the list of flying-gold records, steps them on update and hands the list out read-only.
 * The reward and state calls accept their arguments and change nothing.
 */
#pragma once

#include <vector>

#include "economy/fly_state.h"
#include "framework/core/data/data.h"

// Names are enough here because only pointers are handled; code that uses a record needs its full
// definition.
class FlyGoldDatInfo;
class FlyGoldWorldInfo;

// Steps the flying-gold records. The salon adds none, so no flying gold appears.
class DataFlyGold final : public Loomkit::Data {
public:
    void Init() override;
    void Load() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override {}

    const std::vector<FlyGoldWorldInfo*>& FlyGoldWorldInfoList() const {
        return flyGoldWorldInfoList;
    }

    void GetFlyReward(FlyGoldDatInfo* info) { (void)info; }
    void SetFlyGoldInfoState(FlyGoldDatInfo* info, FlyState state) {
        (void)info;
        (void)state;
    }

private:
    // Holds plain pointers, so destroying the list does not delete the records.
    std::vector<FlyGoldWorldInfo*> flyGoldWorldInfoList;
};

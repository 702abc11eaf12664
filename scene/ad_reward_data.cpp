/*
 * Takes pickup data from the reference pool and attaches its guide event.
 */
#include "scene/ad_reward_data.h"

#include "framework/core/pool/reference_pool.h"

AdRewardData* AdRewardData::Create(::GameEventInfo* gameEvent) {
    auto* data = Loomkit::ReferencePool::Acquire<AdRewardData>();
    data->GameEventInfo = gameEvent;
    return data;
}

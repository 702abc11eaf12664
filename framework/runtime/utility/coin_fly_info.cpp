/*
 * Builds pooled flight infos, either from two leg times or from one total that is split between
 * them.
 */
#include "framework/runtime/utility/coin_fly_info.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

namespace LoomkitRuntime {

CoinFlyInfo* CoinFlyInfo::Create(engine::Vector3 startPos, engine::Vector3 endPos, float flyTime,
                                 Landed callback) {
    // A flyTime of 2 gives 1.4 seconds out and 0.6 in.
    return Create(startPos, endPos, 0.7f * flyTime, 0.3f * flyTime, std::move(callback));
}

CoinFlyInfo* CoinFlyInfo::Create(engine::Vector3 startPos, engine::Vector3 endPos, float t1,
                                 float t2, Landed callback) {
    // Clear keeps old values, so every field must be assigned here or a reused info would carry
    // over the last flight's.
    CoinFlyInfo* info = Loomkit::ReferencePool::Acquire<CoinFlyInfo>();
    info->StartPos = startPos;
    info->EndPos = endPos;
    info->t1 = t1;
    info->t2 = t2;
    info->CallBack = std::move(callback);
    return info;
}

}  // namespace LoomkitRuntime

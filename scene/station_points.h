#pragma once

#include <functional>

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class ChildViewOwner;
class EntityChildView;
}  // namespace LoomkitRuntime
class GrowUpProgressGood;
class UnlockDataProgressGood;

// What a station hands to its unlock point.
struct UnlockPointSetup {
    UnlockDataProgressGood* UnlockInfo = nullptr;
    std::function<void()> ShowUnlockInfo;
    std::function<void()> ShowLockInfo;
    // May the point be visible now.
    std::function<bool()> CanShow;
    // Unlock by rewarded ad instead of money.
    bool CanShowAd = false;
};

// What a levelled station hands to its level point.
struct LevelPointSetup {
    GrowUpProgressGood* LevelInfo = nullptr;
    std::function<void()> ShowLevelUpInfo;
    std::function<bool()> CanShow;
    bool CanShowAd = false;
};

// Makes the unlock and level points of the station views: child views added to `owner` on
// the floor spot `spot`. The unit of the point views fills these in at registration; until
// then stations keep a plain ring (shown while the point may show, never paid into).
struct StationPoints {
    using UnlockFactory =
        LoomkitRuntime::EntityChildView* (*)(LoomkitRuntime::ChildViewOwner& owner,
                                             engine::Transform* spot,
                                             const UnlockPointSetup& setup);
    using LevelFactory = LoomkitRuntime::EntityChildView* (*)(LoomkitRuntime::ChildViewOwner& owner,
                                                              engine::Transform* spot,
                                                              const LevelPointSetup& setup);
    static inline UnlockFactory MakeUnlockPoint = nullptr;
    static inline LevelFactory MakeLevelPoint = nullptr;
};

#pragma once

#include <functional>
#include <string>

#include "engine/math/vector3.h"
#include "world/const_class_value.h"

class GameEventInfo;

// A place of the shown world that the main screen's arrows point at while it is off screen:
// the VIP chair and the quarrel spot.
class IMainTipTarget {
public:
    virtual ~IMainTipTarget() = default;

    virtual ConstClassValue::ModuleWorkType WorkType() const = 0;
    // The guide event held under the key, nullptr when there is none.
    virtual GameEventInfo* GuideEvent(const std::string& key) const = 0;
    // Where the arrow points: the VIP chair's walking guide position of the event, the
    // quarrel spot's trigger.
    virtual engine::Vector3 TipPoint(GameEventInfo* gameEvent) const = 0;
};

// Finds the targets of the shown world; the scene's layer fills these once its VIP chair
// and quarrel spot exist. An empty finder, or one that answers nullptr, means "no such place".
struct MainTipTargets {
    using Finder = std::function<IMainTipTarget*()>;

    static inline Finder FindVip;
    static inline Finder FindQuarrel;
};

#pragma once

#include "world/module_take_level.h"

// A station where customers are served; every service pays the station's level value.
class WorkModuleInfo : public ModuleTakeLevel {
public:
    // Seconds one service takes.
    virtual float GetWorkTime();
    // Money per second while unlocked: level value over work time; 0 while locked.
    virtual double GetProduceSpeedSec();
};

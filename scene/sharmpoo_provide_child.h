#pragma once

#include "scene/service_binds.h"
#include "scene/service_point_child.h"

class GameEventInfo;

// The shampoo shelf by the washing row, where bottles are taken.
class SharmpooProvideChild final : public ServicePointChild<SharmpooProvideBind> {
public:
    // The guide event "GoGetShampoo".
    GameEventInfo* GoSetShampooGameEventInfo = nullptr;

    void Clear() override {
        GoSetShampooGameEventInfo = nullptr;
        ServicePointChild::Clear();
    }
};

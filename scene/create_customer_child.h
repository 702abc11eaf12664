#pragma once

#include <any>

#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/world_bind.h"

class CreateCustomerData;
class GameEventInfo;
class TimeKeepData;

// Sends customers of one kind into the salon once the guide event that opens that kind has
// finished, up to a number of them at a time.
class CreateCustomerChild final : public LoomkitRuntime::EntityChildViewBindBehaviour<WorldBind> {
public:
    CreateCustomerData* Data = nullptr;
    TimeKeepData* timeKeepData = nullptr;
    // Spawning is allowed.
    bool guideIsFinish = false;

    // User data: the CreateCustomerData, returned to the pool when cleared.
    void OnShow(const std::any& userData) override;
    void Clear() override;

    // How many of its customers may be in the salon now.
    int GetCustomMaxCount() const;
    // The guide event that opens this spawner's kind.
    const char* OpeningGameEventName() const;

private:
    void WatchOpeningEvent();
};

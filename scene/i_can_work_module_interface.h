#pragma once

#include "framework/core/data/bindable_property.h"
#include "world/const_class_value.h"
#include "world/transform_struct.h"

class IReceiveTaskerInterface;

// A station a worker (the player, a staff member, a robot) can work at while standing on its
// work spot.
class ICanWorkModuleInterface {
public:
    virtual ~ICanWorkModuleInterface() = default;

    virtual Loomkit::BindableProperty<ConstClassValue::ModuleWorkType>& WorkType() = 0;
    // The least worker level the work needs (1; 2 for the VIP room).
    virtual int WorkLevel() = 0;
    // Seconds of work done on the current job.
    virtual Loomkit::BindableProperty<float>& ReadyWorkTime() = 0;
    // Hands the station's pending work order to receiver; whoever held it drops it.
    virtual void ChangeReceiver(IReceiveTaskerInterface* receiver) = 0;
    // Adds addSeconds of work; the station is Working from the first call on.
    virtual void StartWork(float addSeconds) = 0;
    // The worker left: the station waits for work again, keeping the time worked.
    virtual void BreakOffWork() = 0;
    // Where and how the worker stands while working.
    virtual TransformStruct GetWorkStand() = 0;
    // The worker's "WorkType" animation value at this station.
    virtual int GetWorkAnimationParameters() = 0;
};

#pragma once

#include "characters/staff/states/hire_subscriber_base.h"

class MissionInfo;
class MissionData;

namespace HireCharacter {

// Chooses work: an employee takes the first order on the task board it may do and goes to it;
// with bottles nobody asked for it goes to throw them away. The cashier goes to its desk.
class InitState final : public SubscriberBase {
protected:
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;

private:
    // The first acceptable order, taken; none when nothing could be taken.
    static MissionInfo* TakeWork(HireCharacterEntity& staff, MissionData& board);
    static bool Acceptable(HireCharacterEntity& staff, MissionInfo& mission);
    void GoTo(IFsm* machine, const HireCharacterEntity& staff, MissionInfo& mission);
};

}  // namespace HireCharacter

#pragma once

#include "characters/staff/hire_character_entity.h"
#include "characters/states/subscriber_state_base.h"
#include "characters/states/walk_desination_state_base.h"
#include "engine/math/vector3.h"
#include "scene/world_entity.h"

class MissionInfo;

namespace HireCharacter {

// Base of the staff states: every update first shows whether the staff member carries
// anything; the states that hold an order go back to choosing work once it is gone.
class SubscriberBase : public CharacterStates::SubscriberStateBase<HireCharacterEntity> {
public:
    static constexpr float kTurnSeconds = 0.4f;
    static constexpr const char* kWorkType = "WorkType";

    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

    // States that work for an order leave it when the order is withdrawn.
    virtual bool NeedsMission() const { return false; }
    // The order was withdrawn (this frame's update is skipped).
    bool MissionGone(IFsm* machine);
    // Turns to the Euler angles over kTurnSeconds; Ready() once the turn finished.
    void TurnTo(engine::Vector3 eulerAngles);
    void TurnToward(engine::Vector3 direction);
    bool Ready() const { return m_Ready; }

    // The shown world entity; asked when a state is entered, not every frame.
    static WorldEntity* World();
    // The world's one service point of kind T (cashier desk, shampoo shelf, trash can), or none.
    template <class T>
    static T* WorldModule() {
        WorldEntity* world = World();
        return world != nullptr ? world->GetLeiSureModule<T>() : nullptr;
    }
    // Where one stands at that service point: its trigger area, or none.
    template <class T>
    static engine::Transform* TriggerNode() {
        T* point = WorldModule<T>();
        return point != nullptr && point->triggerComponent != nullptr
                   ? point->triggerComponent->GetTransform()
                   : nullptr;
    }

private:
    bool m_Ready = false;
};

// A walking state of the staff: walks to endTransform at the staff walk speed; one that walks
// for an order stops as soon as the order is gone.
class WalkDesinationState : public CharacterStates::WalkDesinationStateBase<SubscriberBase> {
protected:
    float WalkSpeed() const override { return fsm->Owner()->WalkSpeed(); }
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace HireCharacter

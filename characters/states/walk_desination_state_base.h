#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "world/transform_struct.h"

namespace CharacterStates {

// A walking state over the character's own state base TBase (a SubscriberStateBase): every
// frame it plays the walk ("Speed" 1) and asks the mover for endTransform until ArrivePos is
// called; leaving it stops the mover and the walk.
template <class TBase>
class WalkDesinationStateBase : public TBase {
public:
    static constexpr const char* kSpeedParameter = "Speed";

    void Clear() override {
        TBase::Clear();
        endTransform = TransformStruct::Zero();
    }

protected:
    using typename TBase::IFsm;

    // Called by the mover on every frame the character stands at endTransform.
    virtual void ArrivePos() = 0;
    virtual float WalkSpeed() const = 0;
    // Whether the character steps this frame (customers wait for their walk animation).
    virtual bool CanWalk() const { return true; }

    void OnInit(IFsm* machine) override {
        const auto* owner = machine->Owner();
        if (!owner->PathMover() || !owner->CharacterAnimator())
            throw std::logic_error("Walking state of '" + machine->FullName() +
                                   "': the owner has no mover or no animator");
        TBase::OnInit(machine);
        // Made once, so that the per-frame call allocates nothing.
        m_ArriveAction = [this] { ArrivePos(); };
    }

    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override {
        TBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
        this->animator->SetFloat(kSpeedParameter, 1.0f);
        if (CanWalk())
            this->mover->SetDestination(endTransform.Position, WalkSpeed(), m_ArriveAction, 0.0f);
    }

    void OnLeave(IFsm* machine, bool isShutdown) override {
        if (!isShutdown) {
            this->mover->StopWalk();
            this->animator->SetFloat(kSpeedParameter, 0.0f);
        }
        TBase::OnLeave(machine, isShutdown);
    }

    TransformStruct endTransform;

private:
    std::function<void()> m_ArriveAction;
};

}  // namespace CharacterStates

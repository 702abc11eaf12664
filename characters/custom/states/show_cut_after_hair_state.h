#pragma once

#include "characters/custom/states/subscriber_base.h"

class ICutHairInterface;

namespace Customer {

// Dances beside the chair with the new hairstyle, then frees the chair: a washing customer
// goes to pay, a VIP leaves.
class ShowCutAfterHairState final : public SubscriberBase {
public:
    static constexpr int DanceCount = 4;
    static constexpr float StepAsideTime = 0.2f;
    static constexpr float HappyFaceTime = 3.5f;

    void Clear() override;

protected:
    void OnEnter(IFsm* machine) override;
    void OnAnimationEvent(const std::string& name) override;

private:
    void StartShowing();

    ICutHairInterface* m_Station = nullptr;
};

}  // namespace Customer

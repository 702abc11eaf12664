#pragma once

class IPickUpInterface;

// The point behind a floor spot (unlock, level and hire points, money piles): how far the ring
// may fill, whether it fills now, and what happens as it fills.
class ITouchProgressDataInterface {
public:
    virtual ~ITouchProgressDataInterface() = default;
    // How far the ring may fill now, 0..1.
    virtual float GetMaxProgress() = 0;
    virtual bool CanAddValue() = 0;
    // Called every frame the ring is stood on and may fill, with its new progress.
    virtual void RefreshProgress(float currentProgress, IPickUpInterface* picker) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

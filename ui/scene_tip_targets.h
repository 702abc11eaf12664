#pragma once

class QuarrelChild;
class VipCutHairEntityChild;

// Fills the main screen's arrow targets from the shown world: its VIP chair and its quarrel
// spot. Each lookup answers for the world shown at that moment.
class SceneTipTargets {
public:
    static void Install();

private:
    static VipCutHairEntityChild* FindVipChair();
    static QuarrelChild* FindQuarrelSpot();
};

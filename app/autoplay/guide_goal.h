#pragma once

#include "app/autoplay/bot_goal.h"
#include "engine/math/vector3.h"

class GameEventInfo;

// Walks to where the guide points: the walking point of the earliest started guide event
// whose marker or tip arrow is shown. Events whose target is the whole salon point nowhere in
// particular and are left to the other goals. The patient variant passes a purchase the
// purse cannot pay yet (the money is earned first); the other, asked when nothing else is to
// be done, follows it anyway.
class GuideGoal final : public BotGoal {
public:
    explicit GuideGoal(bool patient = true) : m_Patient(patient) {}

    bool Choose(const BotSight& sight, BotAction& action) override;

    // The earliest started guide event that points at a place, with that place; with
    // `onlyShown` only one whose marker or tip arrow is shown now (a marker hides once a
    // purchase is begun, though the guide still waits for it). nullptr when none.
    static GameEventInfo* Guided(bool onlyShown, engine::Vector3& point);

private:
    bool m_Patient;
};

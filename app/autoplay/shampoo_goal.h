#pragma once

#include <vector>

#include "app/autoplay/bot_goal.h"
#include "engine/math/vector3.h"

class WashHairEntityChild;

// Keeps the washing stations in shampoo. With empty hands, while a washing station has no
// bottle left, it fetches bottles from the shelf; with bottles in hand it walks onto the spot
// of the station holding the fewest (one that still takes a bottle), or, when none takes one,
// throws them into the trash can: carried bottles keep the player from working.
class ShampooGoal final : public BotGoal {
public:
    bool Choose(const BotSight& sight, BotAction& action) override;

    // The unlocked station that most needs a bottle (fewest held, then nearest), nullptr when
    // every one is full.
    static const WashHairEntityChild* Neediest(const std::vector<WashHairEntityChild*>& stations,
                                               engine::Vector3 from);
    static bool AnyWithout(const std::vector<WashHairEntityChild*>& stations);
};

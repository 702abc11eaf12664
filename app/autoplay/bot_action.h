#pragma once

#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// What the bot does next, as a person's hand would: tap a point of the screen, or walk to a
// point of the floor and stand there.
struct BotAction {
    enum class Kind { None, Tap, Walk };

    Kind kind = Kind::None;
    engine::Vector2 screen;  // Tap: pixels from the bottom-left corner
    engine::Vector3 ground;  // Walk: the floor point to stand on
    std::string what;        // for the log: what the action is for

    static BotAction Tap(engine::Vector2 screen, std::string what) {
        return {Kind::Tap, screen, {}, std::move(what)};
    }
    static BotAction Walk(engine::Vector3 ground, std::string what) {
        return {Kind::Walk, {}, ground, std::move(what)};
    }
};

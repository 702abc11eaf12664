/*
 * Carries one screen input step as a pooled event made of a kind and a position. The event id is
 * derived from the class itself, so no number has to be picked by hand and kept unique.
 */
#pragma once

#include "engine/math/vector3.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// The WithOutUI kinds are fired in addition to the plain ones, for a press that began off the UI.
// The two zoom kinds come with a zero position.
enum class ScreenTouchType {
    None = 0,
    TouchStart = 1,
    TouchMoving = 2,
    TouchEnd = 3,
    TouchStartWithOutUI = 4,
    TouchMovingWithOutUI = 5,
    TouchEndWithOutUI = 6,
    EnlargeScreen = 7,
    ShrinkScreen = 8,
};

// A touch or mouse step on the screen, dispatched at once. TouchPos is in screen pixels.
class ShowTouchEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowTouchEventArg>(); }
    int Id() const override { return EventId(); }

    static ShowTouchEventArg* Create(ScreenTouchType type, engine::Vector3 touchPos);

    ScreenTouchType Type = ScreenTouchType::None;
    engine::Vector3 TouchPos;

    // Resets both fields so that a reused object keeps nothing from its last event.
    void Clear() override {
        Type = ScreenTouchType::None;
        TouchPos = engine::Vector3::zero();
    }
};

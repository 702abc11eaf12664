/*
 * Carries a type of good, two screen points and a count to the handlers of an event. There are no
 * setters: Create fills the fields, handlers read them, and Clear resets them before the object is
 * used again.
 */
#pragma once

#include "economy/good_type.h"
#include "engine/math/vector2.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// Lets Count icons of a good fly from one screen point (pixels) to another.
class ShowFlyGoodEffectEventArg final : public Loomkit::GameEventArgs {
public:
    // Applied by the two Create overloads that take no count.
    static constexpr int DefaultCount = 10;

    // Asked for by type, so the id can be had without an instance; Id returns the same number for
    // a live event.
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowFlyGoodEffectEventArg>(); }
    int Id() const override { return EventId(); }

    static ShowFlyGoodEffectEventArg* Create(GoodType type, engine::Vector2 start,
                                             engine::Vector2 end, int count);
    static ShowFlyGoodEffectEventArg* Create(GoodType type, engine::Vector2 start,
                                             engine::Vector2 end);
    // From the centre of the screen.
    static ShowFlyGoodEffectEventArg* Create(GoodType type, engine::Vector2 end);

    GoodType GetGoodType() const { return m_GoodType; }
    engine::Vector2 StartScreenPoint() const { return m_StartScreenPoint; }
    engine::Vector2 EndScreenPoint() const { return m_EndScreenPoint; }
    int Count() const { return m_Count; }

    void Clear() override;

private:
    GoodType m_GoodType = GoodType::None;
    engine::Vector2 m_StartScreenPoint;
    engine::Vector2 m_EndScreenPoint;
    int m_Count = 0;
};

#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

class FlyGoldDatInfo;

// A flying-gold reward changed its state; Data is the reward (not owned).
class ShowFlyGoldStateChangeEvent final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowFlyGoldStateChangeEvent>(); }
    int Id() const override { return EventId(); }

    static ShowFlyGoldStateChangeEvent* Create(FlyGoldDatInfo* data);

    FlyGoldDatInfo* Data() const { return m_Data; }

    void Clear() override { m_Data = nullptr; }

private:
    FlyGoldDatInfo* m_Data = nullptr;
};

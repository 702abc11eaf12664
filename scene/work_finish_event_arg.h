#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// A washing or cutting station finished a service. The event is queued, so the sender (the
// station) may be gone when it arrives: listeners read the station's kind from here.
class WorkFinishEventArg final : public Loomkit::GameEventArgs {
public:
    enum class Station { WashHair, CutHair };

    static int EventId() { return Loomkit::EventIdGenerator::Of<WorkFinishEventArg>(); }
    int Id() const override { return EventId(); }

    static WorkFinishEventArg* Create(Station station);
    // Queues the event with sender as its sender.
    static void Fire(void* sender, Station station);

    Station Sender() const { return m_Station; }

    void Clear() override { m_Station = Station::WashHair; }

private:
    Station m_Station = Station::WashHair;
};

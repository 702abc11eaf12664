#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// The level-up panel has closed: guide markers held back by it may show again.
class RecoverShowGameEvent final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<RecoverShowGameEvent>(); }
    int Id() const override { return EventId(); }

    static RecoverShowGameEvent* Create();

    void Clear() override {}
};

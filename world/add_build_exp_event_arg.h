#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// The world gained build experience (and maybe a level); the sender is the world's LevelInfo.
class AddBuildExpEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<AddBuildExpEventArg>(); }
    int Id() const override { return EventId(); }

    static AddBuildExpEventArg* Create();

    void Clear() override {}
};

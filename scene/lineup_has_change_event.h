#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"
#include "world/const_class_value.h"

// The places of a queue have changed; its members read their index again. The sender is the
// queue (LineUpChild).
class LineupHasChangeEvent final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<LineupHasChangeEvent>(); }
    int Id() const override { return EventId(); }

    static LineupHasChangeEvent* Create(ConstClassValue::LineUpType type);

    ConstClassValue::LineUpType Type = ConstClassValue::LineUpType::None;

    void Clear() override { Type = ConstClassValue::LineUpType::None; }
};

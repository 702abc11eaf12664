/*
 * Tells event handlers about one change to a good's count. Create fills the fields, the accessors
 * only read them, and Clear resets them for the next use.
 */
#pragma once

#include <string>

#include "economy/good_type.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// A good's count changed. For an absolute set, ChangeType is "Set" and AddCount is the new total.
class ShowGoodsChangeEventArgs final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowGoodsChangeEventArgs>(); }
    int Id() const override { return EventId(); }

    static ShowGoodsChangeEventArgs* Create(const std::string& goodKey, double addCount,
                                            GoodType type, const std::string& changeType);

    double AddCount() const { return m_AddCount; }
    GoodType Type() const { return m_Type; }
    // Refers to the string inside the event, so copy it if it is needed after Clear.
    const std::string& GoodKey() const { return m_GoodKey; }
    const std::string& ChangeType() const { return m_ChangeType; }

    void Clear() override;

private:
    double m_AddCount = 0;
    GoodType m_Type = GoodType::None;
    std::string m_GoodKey;
    std::string m_ChangeType;
};

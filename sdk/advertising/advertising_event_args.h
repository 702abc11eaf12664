/*
 * Defines the two events raised around rewarded ads. Each takes its id from its own type, so
 * EventId() can be used without an instance and agrees with Id(). Instances come from Create, and
 * Clear returns their fields to the defaults.
 */
#pragma once

#include <string>

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"
#include "sdk/advertising/advertising_type.h"

// A rewarded ad has finished loading.
class ShowAdvertisingLoadSuccessArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowAdvertisingLoadSuccessArg>(); }
    int Id() const override { return EventId(); }

    static ShowAdvertisingLoadSuccessArg* Create(AdvertisingType advertisingType);

    ::AdvertisingType AdvertisingType() const { return m_AdvertisingType; }
    // The leading :: is needed because the accessor of the same name hides the enum inside the
    // class.
    void Clear() override { m_AdvertisingType = ::AdvertisingType::None; }

private:
    ::AdvertisingType m_AdvertisingType = ::AdvertisingType::None;
};

// A rewarded ad has been watched to its reward; AdType is the placement name ("" for none).
class ShowWatchADSuccessEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<ShowWatchADSuccessEventArg>(); }
    int Id() const override { return EventId(); }

    // The placement name is copied into the event, so the caller's string need not outlive the
    // call.
    static ShowWatchADSuccessEventArg* Create(const std::string& adType,
                                              AdvertisingType advertisingType);

    const std::string& AdType() const { return m_AdType; }
    ::AdvertisingType AdvertisingType() const { return m_AdvertisingType; }
    // Both fields are reset so that a reused object does not carry an old placement name.
    void Clear() override {
        m_AdType.clear();
        m_AdvertisingType = ::AdvertisingType::None;
    }

private:
    std::string m_AdType;
    ::AdvertisingType m_AdvertisingType = ::AdvertisingType::None;
};

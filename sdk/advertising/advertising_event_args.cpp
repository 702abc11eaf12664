/*
 * Takes both ad events from the reference pool and fills in their fields.
 */
#include "sdk/advertising/advertising_event_args.h"

#include "framework/core/pool/reference_pool.h"

ShowAdvertisingLoadSuccessArg* ShowAdvertisingLoadSuccessArg::Create(
    ::AdvertisingType advertisingType) {
    // The object belongs to the pool: it goes back through the event manager or
    // ReferencePool::Release, not through delete.
    auto* e = Loomkit::ReferencePool::Acquire<ShowAdvertisingLoadSuccessArg>();
    e->m_AdvertisingType = advertisingType;
    return e;
}

ShowWatchADSuccessEventArg* ShowWatchADSuccessEventArg::Create(const std::string& adType,
                                                               ::AdvertisingType advertisingType) {
    auto* e = Loomkit::ReferencePool::Acquire<ShowWatchADSuccessEventArg>();
    e->m_AdType = adType;
    e->m_AdvertisingType = advertisingType;
    return e;
}

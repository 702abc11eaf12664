/*
 * Packs a change of a good's count into a pooled event.
 */
#include "economy/show_goods_change_event_args.h"

#include "framework/core/pool/reference_pool.h"

ShowGoodsChangeEventArgs* ShowGoodsChangeEventArgs::Create(const std::string& goodKey,
                                                           double addCount, GoodType type,
                                                           const std::string& changeType) {
    auto* e = Loomkit::ReferencePool::Acquire<ShowGoodsChangeEventArgs>();
    // Both strings are copied into the event, so it does not depend on the caller's arguments
    // staying alive.
    e->m_GoodKey = goodKey;
    e->m_AddCount = addCount;
    e->m_Type = type;
    e->m_ChangeType = changeType;
    return e;
}

void ShowGoodsChangeEventArgs::Clear() {
    m_AddCount = 0;
    m_Type = GoodType::None;
    m_GoodKey.clear();
    m_ChangeType.clear();
}

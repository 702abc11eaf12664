/*
 * Fills pooled events that describe icons flying between two screen points. The shorter Create
 * overloads add the default count and, where no start is given, the middle of the screen, then
 * hand over to the full one.
 */
#include "economy/show_fly_good_effect_event_arg.h"

#include "engine/app/screen.h"
#include "framework/core/pool/reference_pool.h"

ShowFlyGoodEffectEventArg* ShowFlyGoodEffectEventArg::Create(GoodType type, engine::Vector2 start,
                                                             engine::Vector2 end, int count) {
    auto* e = Loomkit::ReferencePool::Acquire<ShowFlyGoodEffectEventArg>();
    e->m_GoodType = type;
    e->m_StartScreenPoint = start;
    e->m_EndScreenPoint = end;
    e->m_Count = count;
    return e;
}

ShowFlyGoodEffectEventArg* ShowFlyGoodEffectEventArg::Create(GoodType type, engine::Vector2 start,
                                                             engine::Vector2 end) {
    return Create(type, start, end, DefaultCount);
}

ShowFlyGoodEffectEventArg* ShowFlyGoodEffectEventArg::Create(GoodType type, engine::Vector2 end) {
    // Worked out when the event is created, so a later change of screen size does not move the
    // start point.
    const engine::Vector2 centre(static_cast<float>(engine::Screen::Width() / 2),
                                 static_cast<float>(engine::Screen::Height() / 2));
    return Create(type, centre, end, DefaultCount);
}

void ShowFlyGoodEffectEventArg::Clear() {
    m_GoodType = GoodType::None;
    m_StartScreenPoint = engine::Vector2();
    m_EndScreenPoint = engine::Vector2();
    // Goes to 0 and not to DefaultCount, which is applied only by the shorter Create overloads.
    m_Count = 0;
}

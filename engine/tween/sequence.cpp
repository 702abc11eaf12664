/*
 * Plays child tweens and callbacks from one timeline by turning its own progress into a local time
 * and sending each child to its place in it. The adding methods go through Place or Extend, which
 * grow the duration to cover the new entry. Children are held until Recycle releases them.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tweens.h"

namespace engine {

namespace {
float Length(const Tween& tween) {
    const int loops = tween.Loops() < 0 ? 1 : tween.Loops();
    return tween.Delay() + tween.Duration() * static_cast<float>(loops);
}
}  // namespace

// An unset ease would mean OutQuad, which would bend the timeline of all children.
Sequence::Sequence() { SetEase(Ease::Linear); }

void Sequence::Extend(float end) {
    if (end > Duration()) Init(end, Target());
}

void Sequence::Place(Tween& tween, float start) {
    if (tween.m_Loops < 0) tween.m_Loops = 1;
    Tweens::Adopt(tween);
    m_Items.push_back({&tween, start});
    m_LastStart = start;
    // The length includes the child's delay: a 1 s tween with a 0.5 s delay placed at 2 ends at
    // 3.5, where the next Append starts.
    Extend(start + Length(tween));
}

Sequence& Sequence::Append(Tween& tween) {
    Place(tween, Duration());
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(tween, m_LastStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
    Place(tween, std::max(atTime, 0.0f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // m_LastStart stays as it was, so a Join after an interval still starts with the entry before
    // it.
    Extend(Duration() + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    m_Callbacks.push_back({std::max(atTime, 0.0f), std::move(callback)});
    m_LastStart = std::max(atTime, 0.0f);
    Extend(m_LastStart);
    return *this;
}

void Sequence::Apply(float eased, float) {
    const float local = eased * Duration();
    if (local < m_Previous && GetLoopType() == LoopType::Restart) m_Previous = -1.0f;  // a new loop
    for (Item& item : m_Items) {
        const float childTime = local - item.start;
        if (childTime < Length(*item.tween))
            item.tween->m_Completed = false;  // back inside on a new loop
        // A child already begun is also sent back to 0 when the time moves before its start;
        // clamping the other end lets a long frame still land it on its end.
        if (childTime >= 0.0f || item.tween->m_Begun)
            item.tween->Goto(std::clamp(childTime, 0.0f, Length(*item.tween)));
    }
    // Callbacks fire on forward movement, from just after the last position up to this one.
    // Starting at -1 lets a callback at time 0 fire.
    if (local > m_Previous)
        for (Callback& c : m_Callbacks)
            if (c.time > m_Previous && c.time <= local && c.call) c.call();
    m_Previous = local;
}

void Sequence::Recycle() {
    for (Item& item : m_Items) Tweens::Release(*item.tween);
    m_Items.clear();
    m_Callbacks.clear();
    m_LastStart = 0.0f;
    m_Previous = -1.0f;
    Tween::Recycle();
    // Must follow Tween::Recycle, which sets the ease to Unset.
    SetEase(Ease::Linear);
}

}  // namespace engine

/*
 * Holds the timing shared by all tweens: delay, loops, easing and completion. Goto turns a
 * position, counted from the start of the delay, into a loop and a fraction, and passes the eased
 * result to the subclass's Apply. Begin runs once, when the delay is over, so start values are
 * read then and not at setup.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/tween/easing.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_Loops = loops == 0 ? 1 : loops;
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    m_Unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    m_Target = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    if (m_Loops < 0) return std::numeric_limits<float>::max();
    return m_Delay + m_Duration * static_cast<float>(m_Loops);
}

// Leaves delay, loops and ease alone, so a sequence can call it again as it grows.
void Tween::Init(float duration, const void* target) {
    m_Duration = duration > 0.0f ? duration : 0.0f;
    m_Target = target;
}

void Tween::Goto(float position) {
    if (Finished()) return;
    if (!TargetAlive()) {
        // A tween whose target is gone ends without its completion callback.
        m_Killed = true;
        return;
    }
    m_Elapsed = position;
    const float time = position - m_Delay;
    if (time < 0.0f) return;
    if (!m_Begun) {
        m_Begun = true;
        Begin();
    }
    float fraction = 1.0f;
    int loop = 0;
    bool done = m_Duration <= 0.0f;
    if (!done) {
        // With duration 2 and 3 loops, time 5 gives loop 2 and fraction 0.5; time 6 gives loop 3,
        // which is pulled back to loop 2 at fraction 1.
        loop = static_cast<int>(std::floor(time / m_Duration));
        fraction = (time - static_cast<float>(loop) * m_Duration) / m_Duration;
        if (m_Loops >= 0 && loop >= m_Loops) {
            loop = m_Loops - 1;
            fraction = 1.0f;
            done = true;
        }
    } else if (m_Loops > 0) {
        // Picks the last loop so that a Yoyo with an even count ends at its start even with no
        // duration.
        loop = m_Loops - 1;
    }
    // Reversed before easing, so the way back retraces the same curve.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    Apply(Easing::Evaluate(m_Ease, fraction), fraction);
    if (done && !m_Completed) {
        // Set before the callback, so a Goto made inside it cannot run it twice.
        m_Completed = true;
        if (m_OnComplete) m_OnComplete();
    }
}

void Tween::Complete() {
    if (Finished()) return;
    if (m_Loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        const float time = m_Elapsed - m_Delay > 0.0f ? m_Elapsed - m_Delay : 0.0f;
        // Elapsed 2.5 with duration 1 and no delay gives 3 loops, so it ends at 3.
        const float loops = m_Duration > 0.0f ? std::floor(time / m_Duration) + 1.0f : 1.0f;
        m_Loops = static_cast<int>(loops);
    }
    Goto(FullDuration());
}

void Tween::Kill(bool complete) {
    if (complete) Complete();
    m_Killed = true;
}

void Tween::Recycle() {
    m_Duration = 0.0f;
    m_Delay = 0.0f;
    m_Elapsed = 0.0f;
    m_Loops = 1;
    m_LoopType = LoopType::Restart;
    m_Ease = Ease::Unset;
    m_Unscaled = false;
    m_Begun = false;
    m_Completed = false;
    m_Killed = false;
    m_Nested = false;
    m_Target = nullptr;
    // Also frees whatever the callback had captured.
    m_OnComplete = nullptr;
}

}  // namespace engine

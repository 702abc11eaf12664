/*
 * Drives the scale, position and visibility of a bar object and the width of its fill. Attach
 * records the resting scale and position, and later changes are worked out from those, so repeated
 * pops do not add up. Methods that set or tween the scale go through StopTweens first, because a
 * tween still running would overwrite the new value. The objects are held as plain pointers until
 * Detach, and without a bar the calls do nothing to it.
 */
#include "scene/work_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

void WorkBar::Attach(engine::GameObject* ui, engine::Transform* fill) {
    m_UI = ui;
    m_Fill = fill;
    if (m_UI != nullptr) {
        // The bar must be at rest here, since this scale and position are what it later returns
        // to.
        m_InitScale = m_UI->GetTransform()->LocalScale();
        m_InitPosition = m_UI->GetTransform()->LocalPosition();
    }
    if (m_Fill != nullptr) {
        m_FillScale = m_Fill->LocalScale();
        m_FillScale.x = 1.f;
    }
}

void WorkBar::Detach() {
    // Restoring comes before the pointers are dropped, as Bar() gives null afterwards.
    if (engine::Transform* bar = Bar()) {
        StopTweens();
        bar->LocalScale(m_InitScale);
    }
    m_UI = nullptr;
    m_Fill = nullptr;
}

engine::Transform* WorkBar::Bar() const { return m_UI != nullptr ? m_UI->GetTransform() : nullptr; }

void WorkBar::StopTweens() {
    engine::Transform* bar = Bar();
    if (bar == nullptr) return;
    engine::Tweens::Kill(bar);
    // Killing a shake midway leaves the bar off its place, so the position is put back.
    bar->LocalPosition(m_InitPosition);
}

bool WorkBar::Visible() const { return m_UI != nullptr && m_UI->ActiveSelf(); }

void WorkBar::Hide() {
    if (m_UI == nullptr) return;
    StopTweens();
    m_UI->SetActive(false);
}

void WorkBar::Show() {
    if (m_UI == nullptr) return;
    m_UI->SetActive(true);
    ScaleTo(1.f);
}

void WorkBar::SetFill(float progress) {
    if (m_Fill == nullptr) return;
    engine::Vector3 scale = m_FillScale;
    // Progress outside the range is cut, so 1.3 fills the bar exactly; y and z keep their template
    // values.
    scale.x = std::clamp(progress, 0.f, 1.f);
    m_Fill->LocalScale(scale);
}

void WorkBar::PopIn() {
    if (m_UI == nullptr) return;
    engine::Transform* bar = Bar();
    StopTweens();
    m_UI->SetActive(true);
    // Starts at 0.4 of the resting scale and reaches all of it in 0.2 seconds.
    bar->LocalScale(m_InitScale * PopScale);
    engine::Tweens::Scale(*bar, m_InitScale, PopSeconds);
}

void WorkBar::PopOut() {
    if (m_UI == nullptr) return;
    engine::Transform* bar = Bar();
    StopTweens();
    // The reference lets the callback find out whether the bar still exists when the tween ends.
    engine::ObjectRef<engine::GameObject> ui(m_UI);
    // Only the reference is captured, small enough for the callback to keep it without the
    // heap; the bar ends the tween at its popped scale, from which the resting one follows.
    engine::Tweens::Scale(*bar, m_InitScale * PopScale, PopSeconds).OnComplete([ui] {
        if (engine::GameObject* alive = ui.Get()) {
            // Hidden before the scale is restored, so the bar is not seen jumping back to full
            // size.
            alive->SetActive(false);
            engine::Transform* popped = alive->GetTransform();
            // Undoes the pop: 0.4 times 2.5 is 1, the resting scale again.
            popped->LocalScale(popped->LocalScale() * (1.f / PopScale));
        }
    });
}

void WorkBar::ScaleTo(float factor) {
    if (m_UI == nullptr) return;
    engine::Transform* bar = Bar();
    StopTweens();
    bar->LocalScale(m_InitScale * factor);
}

// Leaves running tweens alone, so a scale tween can go on beside the shake. The loop count of -1
// repeats it without end, until StopTweens kills it.
void WorkBar::ShakeForever(float seconds, float strength, int vibrato, float randomness) {
    if (m_UI == nullptr) return;
    engine::Tweens::ShakePosition(*Bar(), seconds, strength, vibrato, randomness, false)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

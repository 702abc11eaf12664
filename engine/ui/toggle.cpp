/*
 * Holds an on/off state that clicks flip, and mirrors it in the mark graphic's alpha.
 */
#include "engine/ui/toggle.h"

#include "engine/core/reference_visitor.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::IsOn(bool value) {
    if (value == m_IsOn) return;
    m_IsOn = value;
    // The state and mark are updated before listeners run, so a listener setting the same value
    // again returns early instead of recursing.
    ShowMark();
    m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    m_IsOn = value;
    ShowMark();
}

void Toggle::Mark(Graphic* graphic) {
    m_Mark = graphic;
    ShowMark();
}

void Toggle::ShowMark() {
    Graphic* mark = m_Mark.Get();
    if (mark == nullptr) return;
    Color tint = mark->Tint();
    // Only alpha changes, so the mark keeps its tint colour.
    tint.a = m_IsOn ? 1.0f : 0.0f;
    mark->Tint(tint);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    IsOn(!m_IsOn);
}

void Toggle::VisitReferences(ReferenceVisitor& visitor) {
    Selectable::VisitReferences(visitor);
    visitor(m_Mark);
}

}  // namespace engine

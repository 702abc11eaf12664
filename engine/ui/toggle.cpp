#include "engine/ui/toggle.h"

#include "engine/core/reference_visitor.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::IsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowMark();
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowMark();
}

void Toggle::Mark(Graphic* graphic) {
    mark_ = graphic;
    ShowMark();
}

void Toggle::ShowMark() {
    Graphic* mark = mark_.Get();
    if (mark == nullptr) return;
    Color tint = mark->Tint();
    tint.a = isOn_ ? 1.0f : 0.0f;
    mark->Tint(tint);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    IsOn(!isOn_);
}

void Toggle::VisitReferences(ReferenceVisitor& visitor) {
    Selectable::VisitReferences(visitor);
    visitor(mark_);
}

}  // namespace engine

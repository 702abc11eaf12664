#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> selectables;
    return selectables;
}
}  // namespace

Selectable::Selectable() { Registry().push_back(this); }

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      normalColor_(other.normalColor_),
      highlightedColor_(other.highlightedColor_),
      pressedColor_(other.pressedColor_),
      disabledColor_(other.disabledColor_) {
    Registry().push_back(this);
}

Selectable::~Selectable() { std::erase(Registry(), this); }

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

void Selectable::VisitReferences(ReferenceVisitor& visitor) { visitor(targetGraphic_); }

void Selectable::Interactable(bool value) {
    interactable_ = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(GetTransform());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::UpdateTint() {
    Graphic* target = targetGraphic_.Get();
    if (target == nullptr) return;
    const Color tint = !IsInteractable() ? disabledColor_
                       : pressed_        ? pressedColor_
                       : hovered_        ? highlightedColor_
                                         : normalColor_;
    target->Tint(tint);
}

void Selectable::UpdateAllTints() {
    for (Selectable* s : Registry())
        if (s->IsActiveAndEnabled()) s->UpdateTint();
}

}  // namespace engine

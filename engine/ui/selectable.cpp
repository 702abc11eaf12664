/*
 * Tracks the interaction state of widgets and turns it into a tint on their target graphic.
 * Constructors and the destructor maintain a shared list of the living instances, which
 * UpdateAllTints walks. Pointer and hover changes only set flags; the colour follows at the next
 * tint update.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
std::vector<Selectable*>& TheSelectables() {
    static std::vector<Selectable*> selectables;
    return selectables;
}
}  // namespace

Selectable::Selectable() { TheSelectables().push_back(this); }

// The copy has to list itself as well; hover and press are left out, so it starts with neither.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      m_Interactable(other.m_Interactable),
      m_TargetGraphic(other.m_TargetGraphic),
      m_NormalColor(other.m_NormalColor),
      m_HighlightedColor(other.m_HighlightedColor),
      m_PressedColor(other.m_PressedColor),
      m_DisabledColor(other.m_DisabledColor) {
    TheSelectables().push_back(this);
}

Selectable::~Selectable() { std::erase(TheSelectables(), this); }

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Without this reset, a widget disabled in mid-press could come back still looking pressed.
    m_Hovered = false;
    m_Pressed = false;
}

void Selectable::VisitReferences(ReferenceVisitor& visitor) { visitor(m_TargetGraphic); }

void Selectable::Interactable(bool value) {
    m_Interactable = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::InteractableAt(GetTransform());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) m_Pressed = true;
}

// Released without asking IsInteractable, so a widget that was locked during the press does not
// stay pressed.
void Selectable::OnPointerUp(const PointerEventData&) { m_Pressed = false; }

void Selectable::UpdateTint() {
    Graphic* target = m_TargetGraphic.Get();
    if (target == nullptr) return;
    // The order sets the precedence: disabled beats pressed, and pressed beats hovered.
    const Color tint = !IsInteractable() ? m_DisabledColor
                       : m_Pressed       ? m_PressedColor
                       : m_Hovered       ? m_HighlightedColor
                                         : m_NormalColor;
    target->Tint(tint);
}

void Selectable::UpdateAllTints() {
    for (Selectable* s : TheSelectables())
        if (s->IsActiveAndEnabled()) s->UpdateTint();
}

}  // namespace engine

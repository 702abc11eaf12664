#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/i_pointer_down_handler.h"
#include "engine/ui/i_pointer_up_handler.h"

namespace engine {

class PresentationTemplateTypes;

class Graphic;

// Base of the widgets that take clicks: interactable (also through canvas groups), and a
// colour tint on the target graphic for the normal, highlighted, pressed and disabled states.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable();
    Selectable(const Selectable& other);
    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void Interactable(bool value);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void TargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    Color NormalColor() const { return normalColor_; }
    void NormalColor(Color c) { normalColor_ = c; }
    Color HighlightedColor() const { return highlightedColor_; }
    void HighlightedColor(Color c) { highlightedColor_ = c; }
    Color PressedColor() const { return pressedColor_; }
    void PressedColor(Color c) { pressedColor_ = c; }
    Color DisabledColor() const { return disabledColor_; }
    void DisabledColor(Color c) { disabledColor_ = c; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void Hovered(bool hovered) { hovered_ = hovered; }
    bool Pressed() const { return pressed_; }

    // Puts the state colour on the target graphic.
    void UpdateTint();
    static void UpdateAllTints();

    void Awake() override;
    void OnDisable() override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    bool interactable_ = true;
    ObjectRef<Graphic> targetGraphic_;
    Color normalColor_ = Color::white();
    Color highlightedColor_{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine

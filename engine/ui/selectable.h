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

    bool Interactable() const { return m_Interactable; }
    void Interactable(bool value);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void TargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }

    Color NormalColor() const { return m_NormalColor; }
    void NormalColor(Color c) { m_NormalColor = c; }
    Color HighlightedColor() const { return m_HighlightedColor; }
    void HighlightedColor(Color c) { m_HighlightedColor = c; }
    Color PressedColor() const { return m_PressedColor; }
    void PressedColor(Color c) { m_PressedColor = c; }
    Color DisabledColor() const { return m_DisabledColor; }
    void DisabledColor(Color c) { m_DisabledColor = c; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void Hovered(bool hovered) { m_Hovered = hovered; }
    bool Pressed() const { return m_Pressed; }

    // Puts the state colour on the target graphic.
    void UpdateTint();
    static void UpdateAllTints();

    void Awake() override;
    void OnDisable() override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    bool m_Interactable = true;
    ObjectRef<Graphic> m_TargetGraphic;
    Color m_NormalColor = Color::white();
    Color m_HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool m_Hovered = false;
    bool m_Pressed = false;
};

}  // namespace engine

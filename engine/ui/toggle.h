#pragma once

#include "engine/core/object_ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/i_pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class PresentationTemplateTypes;

class Graphic;

// An on/off widget: a click flips IsOn; the mark graphic shows while on; listeners of
// OnValueChanged get the new value whenever it changes.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    void IsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* Mark() const { return m_Mark.Get(); }
    void Mark(Graphic* graphic);
    UiEvent<bool>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    void ShowMark();

    bool m_IsOn = true;
    ObjectRef<Graphic> m_Mark;
    UiEvent<bool> m_OnValueChanged;
};

}  // namespace engine

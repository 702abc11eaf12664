#pragma once

#include "engine/ui/i_pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A clickable widget: a click (press and release on it) runs the listeners of OnClick
// while it is active and interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_OnClick; }
    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks it from code, with the same checks as a pointer click.
    void Press();

private:
    UiEvent<> m_OnClick;
};

}  // namespace engine

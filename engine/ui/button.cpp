/*
 * Sends pointer clicks through Press, so both routes share its checks.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

}  // namespace engine

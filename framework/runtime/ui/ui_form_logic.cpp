/*
 * Keeps a form's available, visible and closing flags in step with its open and close steps.
 * Opening sets available before showing the object, and closing hides it before clearing
 * available, because the visibility setter refuses to act on an unavailable form.
 */
#include "framework/runtime/ui/ui_form_logic.h"

#include "engine/core/game_object.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form.h"

namespace LoomkitRuntime {

void UIFormLogic::Visible(bool visible) {
    if (!m_Available) {
        Log::Warning("UI form '{0}' is not available.", Name());
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::OnInit(const std::any& /*userData*/) {
    m_UIForm = GetComponent<LoomkitRuntime::UIForm>();
}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
    m_Available = true;
    Visible(true);
}

void UIFormLogic::OnClose() {
    Visible(false);
    m_Available = false;
    isClosing = false;
    m_EventSubscriber.Release();
}

void UIFormLogic::CloseForm() {
    if (!Available() || !Visible()) {
        Log::Info("界面已经关闭");
        return;
    }
    if (isClosing) return;
    // Set before the component is asked to close, so a second request made while that close is
    // still running returns above. OnClose clears it for the next open.
    isClosing = true;
    if (auto* ui =
            m_UIForm != nullptr ? m_UIForm->Owner() : GameEntry::GetComponent<UIComponent>()) {
        ui->CloseUIForm(m_UIForm);
    }
}

void UIFormLogic::InternalSetVisible(bool visible) { GetGameObject()->SetActive(visible); }

}  // namespace LoomkitRuntime

/*
 * Searches, removes and steps the forms of one group by linear scans over a single vector.
 */
#include "framework/core/ui/ui_group.h"

#include <algorithm>

#include "framework/core/ui/i_ui_form.h"

namespace Loomkit {

IUIForm* UIGroup::GetUIForm(int serialId) const {
    for (IUIForm* form : m_UIForms) {
        if (form->SerialId() == serialId) return form;
    }
    return nullptr;
}

bool UIGroup::RemoveUIForm(IUIForm* uiForm) {
    const auto found = std::find(m_UIForms.begin(), m_UIForms.end(), uiForm);
    if (found == m_UIForms.end()) return false;
    // erase keeps the remaining forms in open order.
    m_UIForms.erase(found);
    return true;
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // An index stays valid when OnUpdate opens a form here and the vector reallocates.
    for (std::size_t i = 0; i < m_UIForms.size(); ++i) {
        m_UIForms[i]->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

}  // namespace Loomkit

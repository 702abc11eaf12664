/*
 * Keeps the open forms of one named group as plain pointers, which it never deletes. Forms are
 * appended on open and taken out on close.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/ui/i_ui_group.h"

namespace Loomkit {

class UIGroup final : public IUIGroup {
public:
    explicit UIGroup(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const override { return m_Name; }
    int UIFormCount() const override { return static_cast<int>(m_UIForms.size()); }
    bool HasUIForm(int serialId) const override { return GetUIForm(serialId) != nullptr; }
    IUIForm* GetUIForm(int serialId) const override;
    std::vector<IUIForm*> GetAllUIForms() const override { return m_UIForms; }
    // The live list without a copy; adding or removing a form can invalidate iterators into it.
    const std::vector<IUIForm*>& UIForms() const { return m_UIForms; }

    // Does not check for duplicates, and RemoveUIForm takes out only the first match.
    void AddUIForm(IUIForm* uiForm) { m_UIForms.push_back(uiForm); }
    bool RemoveUIForm(IUIForm* uiForm);
    // Steps the open forms by index in open order.
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    std::string m_Name;
    std::vector<IUIForm*> m_UIForms;
};

}  // namespace Loomkit

/*
 * Declares the form manager, which owns its groups but only points to forms, pool and helper.
 * Public lookups by name go through FindGroup, and the state that links the calls is the group
 * list, the recycle queue and the serial counter.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/ui/i_ui_manager.h"
#include "framework/core/ui/ui_group.h"

namespace Loomkit {

class UIManager final : public LoomkitModule, public IUIManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Empties the group map and the recycle queue; closes no form.
    void Shutdown() override;

    int UIGroupCount() const override { return static_cast<int>(m_UIGroups.size()); }
    int UICount() const override;
    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override;
    void SetUIFormHelper(IUIFormHelper* uiFormHelper) override;
    bool HasUIGroup(const std::string& uiGroupName) const override {
        return FindGroup(uiGroupName) != nullptr;
    }
    IUIGroup* GetGroup(const std::string& uiGroupName) const override {
        return FindGroup(uiGroupName);
    }
    std::vector<IUIGroup*> GetAllUIGroups() const override;
    bool AddUIGroup(const std::string& uiGroupName) override;
    IUIForm* GetUIForm(int serialId) const override;
    IUIForm* OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                        void* uiFormAsset, const std::any& userData) override;
    void CloseUIForm(IUIForm* uiForm, const std::any& userData) override;

private:
    // Throws unless both setters have run; called first by AddUIGroup and OpenUIForm, before they
    // change anything.
    void RequirePoolAndHelper() const;
    UIGroup* FindGroup(const std::string& uiGroupName) const;

    // The unique_ptr keeps each group's address fixed when the vector grows, which matters because
    // forms are given a pointer to their group.
    std::vector<std::unique_ptr<UIGroup>> m_UIGroups;  // creation order
    // Closed forms waiting for the next Update, oldest first.
    std::deque<IUIForm*> m_RecycleUIForms;
    IObjectPoolManager* m_ObjectPoolManager = nullptr;
    // Found or created by SetObjectPoolManager; null until then.
    ObjectPool* m_InstancePool = nullptr;
    IUIFormHelper* m_UIFormHelper = nullptr;
    // Last serial id handed out; incremented before use.
    int m_Serial = 0;
};

}  // namespace Loomkit

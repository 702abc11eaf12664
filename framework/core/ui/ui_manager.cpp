/*
 * Runs the life of a form from opening to recycling. OpenUIForm takes an instance from the pool or
 * has the helper make one, then adds its form to a group. CloseUIForm takes the form out of the
 * group and queues it, and the next Update recycles it and returns its instance to the pool. The
 * object pool manager and the helper must both be set before groups are added or forms opened.
 */
#include "framework/core/ui/ui_manager.h"

#include <limits>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Recycling runs before the groups are stepped, so a form closed during a group's update waits
    // in the queue until the next Update.
    while (!m_RecycleUIForms.empty()) {
        IUIForm* form = m_RecycleUIForms.front();
        // Popped before OnRecycle, so the queue is already consistent if that call closes another
        // form; the loop then handles that one too.
        m_RecycleUIForms.pop_front();
        form->OnRecycle();
        if (m_InstancePool != nullptr) m_InstancePool->Unspawn(form->Handle());
    }
    for (std::size_t i = 0; i < m_UIGroups.size(); ++i) {
        m_UIGroups[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void UIManager::Shutdown() {
    m_UIGroups.clear();
    m_RecycleUIForms.clear();
}

int UIManager::UICount() const {
    int count = 0;
    for (const auto& group : m_UIGroups) count += group->UIFormCount();
    return count;
}

void UIManager::SetObjectPoolManager(IObjectPoolManager* objectPoolManager) {
    if (objectPoolManager == nullptr) { throw LoomkitException("Object pool manager is invalid."); }
    m_ObjectPoolManager = objectPoolManager;
    constexpr float forever = std::numeric_limits<float>::max();
    // A pool that already exists under this name is reused, and the settings and release callback
    // below apply only to a newly created one.
    m_InstancePool = m_ObjectPoolManager->GetObjectPool("UI Instance Pool");
    if (m_InstancePool == nullptr) {
        m_InstancePool = m_ObjectPoolManager->CreateObjectPool(
            "UI Instance Pool", forever, std::numeric_limits<int>::max(), forever,
            [this](void* instance) {
                // Reads the helper at release time, so the helper may be set after the pool. The
                // callback captures this, so the manager must outlive its use.
                if (m_UIFormHelper != nullptr) m_UIFormHelper->ReleaseUIForm(instance);
            });
    }
}

void UIManager::SetUIFormHelper(IUIFormHelper* uiFormHelper) {
    if (uiFormHelper == nullptr) { throw LoomkitException("UI form helper is invalid."); }
    m_UIFormHelper = uiFormHelper;
}

std::vector<IUIGroup*> UIManager::GetAllUIGroups() const {
    std::vector<IUIGroup*> groups;
    groups.reserve(m_UIGroups.size());
    for (const auto& group : m_UIGroups) groups.push_back(group.get());
    return groups;
}

bool UIManager::AddUIGroup(const std::string& uiGroupName) {
    RequirePoolAndHelper();
    if (HasUIGroup(uiGroupName)) return false;
    m_UIGroups.push_back(std::make_unique<UIGroup>(uiGroupName));
    return true;
}

IUIForm* UIManager::GetUIForm(int serialId) const {
    for (const auto& group : m_UIGroups) {
        // One counter numbers the forms of all groups, so the first match is the only one.
        if (IUIForm* form = group->GetUIForm(serialId)) return form;
    }
    return nullptr;
}

IUIForm* UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                               void* uiFormAsset, const std::any& userData) {
    RequirePoolAndHelper();
    UIGroup* group = FindGroup(uiGroupName);
    if (group == nullptr) {
        throw LoomkitException("UI group '" + uiGroupName + "' is not exist.");
    }
    void* instance = m_InstancePool->Spawn(uiFormAssetName);
    // Every open takes a fresh number, also for a reused instance, so an old serial id does not
    // find the reopened form. The first is 1, and an open that fails later still uses up its
    // number.
    const int serialId = ++m_Serial;
    // An empty result from Spawn means that the pool had nothing to reuse for this asset name.
    const bool isNewInstance = instance == nullptr;
    if (isNewInstance) {
        instance = m_UIFormHelper->InstantiateUIForm(uiFormAsset);
        if (instance == nullptr) {
            throw LoomkitException("Can not instantiate ui form in ui helper.");
        }
        m_InstancePool->Register(uiFormAssetName, instance, true);
    }
    IUIForm* form = m_UIFormHelper->CreateUIForm(instance, group, userData);
    if (form == nullptr) { throw LoomkitException("Can not create ui in ui helper."); }
    form->OnInit(serialId, uiFormAssetName, group, isNewInstance, userData);
    // Added after OnInit but before OnOpen, so code run by OnOpen already finds the form through
    // GetUIForm.
    group->AddUIForm(form);
    form->OnOpen(userData);
    return form;
}

void UIManager::CloseUIForm(IUIForm* uiForm, const std::any& userData) {
    if (uiForm == nullptr) { throw LoomkitException("UI form is invalid."); }
    auto* group = dynamic_cast<UIGroup*>(uiForm->UIGroup());
    if (group == nullptr) { throw LoomkitException("UI group is invalid."); }
    // Removal doubles as the check that the form is open: closing it a second time throws here,
    // before OnClose or a second queue entry.
    if (!group->RemoveUIForm(uiForm)) {
        throw LoomkitException("UI group '" + group->Name() + "' not exists specified UI form '[" +
                               std::to_string(uiForm->SerialId()) + "]" +
                               uiForm->UIFormAssetName() + "'.");
    }
    uiForm->OnClose(false, userData);
    // Only queued here: the instance goes back to the pool in Update, so it is not handed back
    // while its own OnClose is still running.
    m_RecycleUIForms.push_back(uiForm);
}

void UIManager::RequirePoolAndHelper() const {
    if (m_ObjectPoolManager == nullptr) {
        throw LoomkitException("You must set Object pool manager");
    }
    if (m_UIFormHelper == nullptr) { throw LoomkitException("You must set UI helper"); }
}

UIGroup* UIManager::FindGroup(const std::string& uiGroupName) const {
    for (const auto& group : m_UIGroups) {
        if (group->Name() == uiGroupName) return group.get();
    }
    return nullptr;
}

}  // namespace Loomkit

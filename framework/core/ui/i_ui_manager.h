#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/core/pool/i_object_pool_manager.h"
#include "framework/core/ui/i_ui_form.h"
#include "framework/core/ui/i_ui_form_helper.h"
#include "framework/core/ui/i_ui_group.h"

namespace Loomkit {

// The form module: groups of open forms, one pool of form instances, open, close, recycling.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual int UIGroupCount() const = 0;
    virtual int UICount() const = 0;
    // Creates the "UI Instance Pool".
    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetUIFormHelper(IUIFormHelper* uiFormHelper) = 0;
    virtual bool HasUIGroup(const std::string& uiGroupName) const = 0;
    virtual IUIGroup* GetGroup(const std::string& uiGroupName) const = 0;
    virtual std::vector<IUIGroup*> GetAllUIGroups() const = 0;
    // False when a group of that name exists.
    virtual bool AddUIGroup(const std::string& uiGroupName) = 0;
    virtual IUIForm* GetUIForm(int serialId) const = 0;
    virtual IUIForm* OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                                void* uiFormAsset, const std::any& userData) = 0;
    virtual void CloseUIForm(IUIForm* uiForm, const std::any& userData) = 0;
};

}  // namespace Loomkit

#pragma once

#include <any>

namespace Loomkit {

class IUIForm;
class IUIGroup;

// Makes and ends the engine objects behind forms.
class IUIFormHelper {
public:
    virtual ~IUIFormHelper() = default;

    virtual void* InstantiateUIForm(void* uiFormAsset) = 0;
    // The form of an instance placed in its group; nullptr when it cannot be made.
    virtual IUIForm* CreateUIForm(void* uiFormInstance, IUIGroup* uiGroup,
                                  const std::any& userData) = 0;
    virtual void ReleaseUIForm(void* uiFormInstance) = 0;
};

}  // namespace Loomkit

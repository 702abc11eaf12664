#pragma once

#include "framework/runtime/ui/ui_form_helper_base.h"

namespace LoomkitRuntime {

// Forms are clones of their templates placed under their group node; releasing one destroys it.
class DefaultUIFormHelper final : public UIFormHelperBase {
public:
    void* InstantiateUIForm(void* uiFormAsset) override;
    Loomkit::IUIForm* CreateUIForm(void* uiFormInstance, Loomkit::IUIGroup* uiGroup,
                                   const std::any& userData) override;
    void ReleaseUIForm(void* uiFormInstance) override;
};

}  // namespace LoomkitRuntime

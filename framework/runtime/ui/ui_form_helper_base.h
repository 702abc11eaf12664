#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/ui/i_ui_form_helper.h"

namespace LoomkitRuntime {

class UIComponent;

// Base of the form helpers the UI component can be given.
class UIFormHelperBase : public engine::Behaviour, public Loomkit::IUIFormHelper {
public:
    // The component whose group nodes receive the forms.
    void Owner(UIComponent* component) { m_Owner = component; }
    UIComponent* Owner() const { return m_Owner; }

protected:
    UIFormHelperBase() = default;
    UIFormHelperBase(const UIFormHelperBase& other) = default;

private:
    UIComponent* m_Owner = nullptr;
};

}  // namespace LoomkitRuntime

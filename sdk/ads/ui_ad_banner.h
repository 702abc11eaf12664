#pragma once

#include <any>

#include "framework/runtime/ui/ui_form_logic.h"

namespace Kivrano {

class DesktopAdNetwork;

// The desktop network's banner: a strip along the bottom of the screen; a click on it is
// the banner's click-through. Opened with the network as its user data.
class UIAdBanner final : public LoomkitRuntime::UIFormLogic {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;

private:
    DesktopAdNetwork* m_Network = nullptr;
};

}  // namespace Kivrano

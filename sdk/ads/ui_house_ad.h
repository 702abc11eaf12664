#pragma once

#include <any>
#include <string>

#include "framework/runtime/ui/ui_form_logic.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace LoomkitRuntime {
class LocalizationComponent;
}

namespace Kivrano {

class DesktopAdNetwork;

// The desktop network's full-screen ad: a house ad for the salon, labelled as an ad, with
// the countdown of the ad on the network and a close button. Opened with the network as its
// user data; reads the ad's state every frame.
class UIHouseAd final : public LoomkitRuntime::UIFormLogic {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;

    // What the countdown line says now ("" when no ad is shown).
    const std::string& CountdownText() const { return m_Countdown; }
    // The ad on the screen has run its countdown: closing it now forfeits nothing.
    bool CountdownOver() const;
    void PressClose();

private:
    std::string Text(const char* key, float seconds = 0.f) const;
    void Refresh();

    DesktopAdNetwork* m_Network = nullptr;
    engine::Text* m_CountdownText = nullptr;
    engine::Text* m_KindText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    LoomkitRuntime::LocalizationComponent* m_Localization = nullptr;
    std::string m_Countdown;
};

}  // namespace Kivrano

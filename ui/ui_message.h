#pragma once

#include <any>
#include <string>

#include "framework/runtime/ui/ui_form_logic.h"

namespace engine {
class Text;
}

// A short message in the middle of the screen ("Please Wait,AD not ready"): opened with the
// text as its user data, it closes itself after a moment; opening it again shows the new
// text for the full time.
class UIMessage final : public LoomkitRuntime::UIFormLogic {
public:
    static constexpr float kShowTime = 1.5f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::string& Message() const { return m_Message; }

private:
    engine::Text* m_Text = nullptr;
    std::string m_Message;
    float m_Left = 0.f;
};

#pragma once

#include <any>
#include <string>

#include "framework/runtime/ui/ui_form_logic.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

class CustomLabel;

// A short toast ("Please Wait,AD not ready"), opened with its text as user data: it pops in,
// stays, fades out and closes. Opening it again starts the new text from the pop-in; an empty
// text closes it at once.
class UIMessage final : public LoomkitRuntime::UIFormLogic {
public:
    static constexpr float PopTime = 0.2f;
    static constexpr float HoldTime = 2.f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    const std::string& Message() const { return m_Message; }
    float Alpha() const;

private:
    // The eased share of a 0.2 s phase, clamped to 0..1.
    static float Eased(float elapsed);
    void Show(float alpha, float scale);

    CustomLabel* lb_message = nullptr;
    engine::Transform* bg = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::string m_Message;
    float m_Clock = 0.f;
};

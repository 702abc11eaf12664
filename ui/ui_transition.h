#pragma once

#include <any>

#include "engine/routine/routine.h"
#include "framework/runtime/ui/ui_form_logic.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class TransitionData;

// The world-change curtain: two screen halves slide in, the covered screen runs the change,
// and they slide out once the wait of the change has ended.
class UITransition final : public LoomkitRuntime::UIFormLogic {
public:
    static constexpr float kHalfWidth = 375.f;

    engine::CanvasGroup* bg = nullptr;
    float m_FadeInTime = 0.2f;
    float m_FadeOutTime = 0.2f;
    TransitionData* data = nullptr;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    // A curtain still open when the game ends returns its data here.
    void OnDestroy() override;

private:
    void ReleaseData();
    engine::Routine Curtain();
    // A list of two callbacks wrapped with a wait of one zero-length timed step.
    static engine::Routine ZeroWait();
    void Place(float leftX, float rightX);
};

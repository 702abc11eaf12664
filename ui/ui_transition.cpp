/*
 * Plays a two-panel curtain as a routine started on each open. The open argument supplies up to
 * two callbacks and a wait, kept in one pooled object that the form holds until it is replaced,
 * closed or destroyed. The routine slides the halves in, runs the callbacks around a short pause,
 * sits through the wait, slides the halves out and closes the form itself.
 */
#include "ui/ui_transition.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/pool/reference_pool.h"
#include "ui/transition_data.h"

void UITransition::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    engine::Transform* transform = GetGameObject()->GetTransform();
    bg = GetGameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    // With fewer than two children both halves stay null; Place then moves nothing, but the
    // callbacks still run.
    if (transform->ChildCount() >= 2) {
        left = transform->GetChild(0)->GetGameObject()->GetComponent<engine::RectTransform>();
        right = transform->GetChild(1)->GetGameObject()->GetComponent<engine::RectTransform>();
    }
}

void UITransition::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    TransitionData* next = nullptr;
    // any_cast matches the exact stored type. Any other argument, or a list without exactly two
    // callbacks, leaves next null and the curtain plays with nothing to run.
    if (auto* const* given = std::any_cast<TransitionData*>(&userData)) {
        next = *given;
    } else if (const auto* actions = std::any_cast<std::vector<std::function<void()>>>(&userData);
               actions != nullptr && actions->size() == 2) {
        next = TransitionData::Create((*actions)[0], (*actions)[1], ZeroWait());
    }
    // A re-open replaces the data of the last open, which the form owns.
    if (data != nullptr && data != next) Loomkit::ReferencePool::Release(data);
    data = next;
    StartRoutine(Curtain());
}

void UITransition::OnClose() {
    ReleaseData();
    UIFormLogic::OnClose();
}

void UITransition::OnDestroy() {
    ReleaseData();
    UIFormLogic::OnDestroy();
}

void UITransition::ReleaseData() {
    if (data == nullptr) return;
    Loomkit::ReferencePool::Release(data);
    // Cleared so that OnDestroy after OnClose does not release the same object twice.
    data = nullptr;
}

void UITransition::Place(float leftX, float rightX) {
    if (left != nullptr) left->AnchoredPosition({leftX, 0.f});
    if (right != nullptr) right->AnchoredPosition({rightX, 0.f});
}

engine::Routine UITransition::Curtain() {
    Place(-kHalfWidth, kHalfWidth);
    float clock = 0.f;
    while (clock < m_FadeInTime) {
        clock += engine::Time::UnscaledDeltaTime();
        // The clamp makes the last frame land on 1 however far clock overshoots. At clock 0.1 of
        // 0.2, p is 0.5 and the halves stand at -187.5 and 187.5; at p 1 both reach 0.
        const float p = std::clamp(clock / m_FadeInTime, 0.f, 1.f);
        Place(kHalfWidth * p - kHalfWidth, kHalfWidth - kHalfWidth * p);
        co_yield nullptr;
    }
    if (data != nullptr && data->action1) data->action1();
    co_yield engine::WaitForSecondsRealtime{0.2f};
    // Checked again after the pause, because a close during it releases data.
    if (data != nullptr && data->action2) data->action2();
    if (data != nullptr && data->waitIenumerator.Valid()) co_yield std::move(data->waitIenumerator);
    clock = 0.f;
    while (clock < m_FadeOutTime) {
        clock += engine::Time::UnscaledDeltaTime();
        const float p = std::clamp(clock / m_FadeOutTime, 0.f, 1.f);
        Place(-kHalfWidth * p, kHalfWidth * p);
        co_yield nullptr;
    }
    CloseForm();
}

engine::Routine UITransition::ZeroWait() { co_yield engine::WaitForSeconds{0.f}; }

/*
 * Runs one form through its life: setup, opening, closing and recycling, with the animations and
 * screen changes that go with them. OnInit caches the components and resting poses that the later
 * animations are computed from. OnOpen starts the opening animation before it calls the logic,
 * while OnClose animates first and reaches the logic only through OnCloseFormFinish. Both
 * animations are functions of a progress value from 0 to 1 that the Animate coroutine drives. The
 * group's backdrop and the main camera's culling mask are shared with other forms, so closing
 * recomputes them from the forms listed in the group.
 */
#include "framework/runtime/ui/ui_form.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/ui/i_ui_group.h"
#include "framework/core/ui/show_ui_close_event_arg.h"
#include "framework/core/ui/show_ui_open_event_arg.h"
#include "framework/core/utility/ease_function.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/ui/show_ui_info.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form_logic.h"
#include "framework/runtime/ui/window_info.h"

namespace LoomkitRuntime {

namespace {

using engine::Vector3;
using Loomkit::EaseCurve;
using Loomkit::OpenAnimType;

// The pointer form of any_cast yields null on a type mismatch instead of throwing. The match is
// exact, so the any has to hold a non-const ShowUIInfo*, as UIComponent::Open passes it.
const ShowUIInfo* FormInfoOf(const std::any& userData) {
    const auto* info = std::any_cast<ShowUIInfo*>(&userData);
    return info != nullptr ? *info : nullptr;
}

// Unwraps the caller's data, or passes the any through when it holds no info. The result is a
// reference into the argument or the pooled info, which goes back to the pool when the open call
// ends, so a logic that needs the data later has to copy it.
const std::any& FormCallerData(const std::any& userData) {
    static const std::any none;
    const ShowUIInfo* info = FormInfoOf(userData);
    return info != nullptr ? info->UserData() : userData;
}

float Ease(EaseCurve curve, float p) {
    return static_cast<float>(Loomkit::EaseFunction::Evaluate(curve, p));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float v) { return a + (b - a) * v; }

// The event is handed to the event manager, or released here when there is none, so it goes back
// to the pool even if a form closes after that module is gone.
void Fire(Loomkit::GameEventArgs* e, void* sender) {
    if (auto* events = Loomkit::LoomkitEntry::FindModule<Loomkit::IEventManager>()) {
        events->Fire(sender, e);
    } else {
        Loomkit::ReferencePool::Release(e);
    }
}

void SetWorldCulling(int mask) {
    if (engine::Camera* world = engine::Camera::Main()) world->CullingMask(mask);
}

}  // namespace

void* UIForm::Handle() const { return GetGameObject(); }

// Logs an exception from one step so that it does not spread into the manager's handling of other
// forms. Only types derived from std::exception are caught. The rest of the failed step is
// skipped, which makes the order of calls inside each lambda matter.
template <class TCall>
void UIForm::Guard(const char* step, TCall&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Error("UI form '[{0}]{1}' {2} with exception '{3}'.", m_SerialId, m_UIFormAssetName,
                   step, exception.what());
    }
}

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName, Loomkit::IUIGroup* uiGroup,
                    bool isNewInstance, const std::any& userData) {
    m_SerialId = serialId;
    m_UIFormAssetName = uiFormAssetName;
    m_UIGroup = uiGroup;
    m_DepthInUIGroup = 0;
    GetGameObject()->SetActive(true);
    const ShowUIInfo* info = FormInfoOf(userData);
    if (info == nullptr || info->UILogicType() == nullptr || info->GetLogicFactory() == nullptr) {
        Log::Error("UI logic type is invalid.");
        return;
    }
    // A reused instance already has its logic, components and resting poses from its first OnInit,
    // so only the serial id, name, group and depth are refreshed above.
    if (!isNewInstance) return;
    m_UIFormLogic = GetComponent<UIFormLogic>();
    // A logic component already on the object takes precedence; the factory runs only when there
    // is none.
    if (m_UIFormLogic == nullptr) m_UIFormLogic = info->GetLogicFactory()(*GetGameObject());
    if (m_UIFormLogic == nullptr) {
        Log::Error("UI form '{0}' can not get UI form logic.", uiFormAssetName);
        return;
    }
    windowInfo = GetComponent<WindowInfo>();
    rectTransform = GetComponent<engine::RectTransform>();
    canvasGroup = GetGameObject()->GetOrAddComponent<engine::CanvasGroup>();
    initPos = Vector3::zero();
    initPositions.clear();
    initScales.clear();
    if (windowInfo != nullptr) {
        // Null nodes still add an entry, so that index i means the same move in PoisitionMoveList,
        // initPositions and initScales.
        for (const CustomMovePosInfo& move : windowInfo->PoisitionMoveList) {
            initPositions.push_back(move.MoveNode != nullptr ? move.MoveNode->LocalPosition()
                                                             : Vector3::zero());
            initScales.push_back(move.MoveNode != nullptr ? move.MoveNode->LocalScale()
                                                          : Vector3::one());
        }
    }
    Guard("OnInit", [this, info] { m_UIFormLogic->OnInit(info->UserData()); });
}

void UIForm::OnOpen(const std::any& userData) {
    const std::any& callerData = FormCallerData(userData);
    Guard("OnOpen", [this, &callerData] {
        // A close still animating is cut short, so that it cannot close this opening later.
        StopAllRoutines();
        if (m_UIFormLogic != nullptr) m_UIFormLogic->isClosing = false;
        ShowingBookkeeping();
        StartOpenAnimation();
        // The logic runs before the open event is fired, so listeners see a form whose OnOpen has
        // completed. If the logic throws, the event is not sent.
        if (m_UIFormLogic != nullptr) m_UIFormLogic->OnOpen(callerData);
        Fire(Loomkit::ShowUIOpenEventArg::Create(m_UIFormAssetName), this);
    });
}

void UIForm::ShowingBookkeeping() {
    // A mask of 0 makes the main camera draw no layer while a full-screen form covers it.
    if (IsFullScreenUI) SetWorldCulling(0);
    if (windowInfo != nullptr && windowInfo->mBlockCtrl) PlaceBackdropBelow(GetTransform());
}

void UIForm::PlaceBackdropBelow(engine::Transform* form) {
    engine::GameObject* bg =
        m_Owner != nullptr && m_UIGroup != nullptr ? m_Owner->GetBg(m_UIGroup->Name()) : nullptr;
    // Sibling indices only compare under one parent, so a backdrop from another parent is left
    // alone.
    if (bg == nullptr || bg->GetTransform()->Parent() != form->Parent()) return;
    bg->SetActive(true);
    const int position = form->SiblingIndex();
    // A form at index 3 asks for index 2; for a form at index 0 the clamp keeps the request from
    // becoming -1.
    bg->GetTransform()->SetSiblingIndex(std::max(position - 1, 0));
}

void UIForm::OnClose(bool isShutdown, const std::any& /*userData*/) {
    // A form without logic or one that is not visible ignores the close, so no event is sent and
    // no animation starts.
    if (m_UIFormLogic == nullptr || !m_UIFormLogic->Visible()) return;
    Guard("OnClose", [this, isShutdown] {
        Fire(Loomkit::ShowUICloseEventArg::Create(m_UIFormAssetName), this);
        if (isShutdown) {
            // At shutdown the form finishes at once, since an animation would need further frames
            // to reach the end of the close.
            OnCloseFormFinish();
        } else {
            StartCloseAnimation();
        }
    });
}

void UIForm::OnCloseFormFinish() {
    StopAllRoutines();
    // Undoes what the close animation did to the form's own alpha, position and scale, so that a
    // reused instance starts from its resting pose.
    if (canvasGroup != nullptr) canvasGroup->Alpha(1);
    GetTransform()->LocalPosition(initPos);
    GetTransform()->LocalScale(Vector3::one());
    Guard("OnClose", [this] {
        if (m_UIFormLogic != nullptr) m_UIFormLogic->OnClose();
        RemovalBookkeeping();
    });
}

void UIForm::RemovalBookkeeping() {
    if (m_UIGroup == nullptr) return;
    const std::vector<Loomkit::IUIForm*> remaining = m_UIGroup->GetAllUIForms();
    bool placed = false;
    bool fullScreenMet = false;
    bool anyBlocking = false;
    bool anyFullScreen = false;
    // Walks the group's list from its end. The full-screen flag is updated after the blocking
    // check, so a full-screen form that also blocks can still take the backdrop, while blocking
    // forms reached after it cannot.
    for (auto it = remaining.rbegin(); it != remaining.rend(); ++it) {
        auto* form = static_cast<UIForm*>(*it);
        anyFullScreen = anyFullScreen || form->IsFullScreenUI;
        if (form->windowInfo != nullptr && form->windowInfo->mBlockCtrl) {
            anyBlocking = true;
            if (!fullScreenMet) {
                PlaceBackdropBelow(form->GetTransform());
                placed = true;
            }
        }
        fullScreenMet = fullScreenMet || form->IsFullScreenUI;
        // At this point a blocking form and a full-screen form have both been seen, so the steps
        // after the loop would change nothing and the walk can stop.
        if (placed && fullScreenMet) return;
    }
    if (!anyBlocking) {
        if (engine::GameObject* bg =
                m_Owner != nullptr ? m_Owner->GetBg(m_UIGroup->Name()) : nullptr) {
            bg->SetActive(false);
        }
    }
    if (anyFullScreen) return;
    // Gives the main camera back every layer except UI, which the UI camera draws. If UI were
    // layer 5, 1 << 5 is 32 and the inverse has every bit set but that one.
    SetWorldCulling(~(1 << engine::LayerMask::NameToLayer("UI")));
}

void UIForm::OnRecycle() {
    Guard("OnRecycle", [this] {
        if (m_UIFormLogic != nullptr) m_UIFormLogic->OnRecycle();
    });
    // Only the identity is reset. The logic and cached poses stay, because OnInit does not rebuild
    // them for a reused instance.
    m_SerialId = 0;
    m_DepthInUIGroup = 0;
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Guard("OnUpdate", [this, elapseSeconds, realElapseSeconds] {
        if (m_UIFormLogic != nullptr) m_UIFormLogic->OnUpdate(elapseSeconds, realElapseSeconds);
    });
}

// Gives the position just outside the parent on the chosen side. Missing rectangles count as size
// 0, and a type without a side returns the resting position, which means no movement.
Vector3 UIForm::EdgeOffset(OpenAnimType type) const {
    const auto* groupRect =
        GetTransform()->Parent() != nullptr
            ? GetTransform()->Parent()->GetGameObject()->GetComponent<engine::RectTransform>()
            : nullptr;
    const float parentHeight = groupRect != nullptr ? groupRect->GetRect().height : 0.f;
    const float parentWidth = groupRect != nullptr ? groupRect->GetRect().width : 0.f;
    const float ownHeight = rectTransform != nullptr ? rectTransform->GetRect().height : 0.f;
    const float ownWidth = rectTransform != nullptr ? rectTransform->GetRect().width : 0.f;
    // Half of each size is the distance at which two centred rectangles stop overlapping: a parent
    // 1334 high and a form 400 high give 667 + 200 = 867.
    const float h = parentHeight / 2 + ownHeight / 2;
    const float w = parentWidth / 2 + ownWidth / 2;
    switch (type) {
        case OpenAnimType::FromTop:
            return {initPos.x, initPos.y + h, initPos.z};
        case OpenAnimType::FromBottom:
            return {initPos.x, initPos.y - h, initPos.z};
        case OpenAnimType::FromLeft:
            return {initPos.x - w, initPos.y, initPos.z};
        case OpenAnimType::FromRight:
            return {initPos.x + w, initPos.y, initPos.z};
        default:
            return initPos;
    }
}

// Uses unscaled time, so a changed time scale does not slow or stop it. The stepped flag ensures
// one apply call even when animTime is 0. With animTime 0.25 and frames of 0.125, p is 0.5 and
// then 1, and the loop ends.
engine::Routine UIForm::Animate(float animTime, std::function<void(float p)> apply,
                                bool finishesClose) {
    float t = 0;
    bool stepped = false;
    while (!(stepped && t >= animTime)) {
        t += engine::Time::UnscaledDeltaTime();
        stepped = true;
        apply(animTime > 0 ? std::clamp(t / animTime, 0.f, 1.f) : 1.f);
        co_yield nullptr;
    }
    // Reached one resume after the step with p at 1, so the end pose is in place before the finish
    // resets it.
    if (finishesClose) OnCloseFormFinish();
}

void UIForm::StartOpenAnimation() {
    // Without a WindowInfo or on an inactive object the form simply appears in its current pose.
    if (windowInfo == nullptr || !GetGameObject()->ActiveInHierarchy()) return;
    StopAllRoutines();
    engine::Transform* self = GetTransform();
    const auto& moves = windowInfo->PoisitionMoveList;
    std::function<void(float)> apply;
    switch (windowInfo->openAnimType) {
        case OpenAnimType::Position:
            // Each node travels from its resting place plus OfficePos back to rest: rest x 0 with
            // an offset of -200 runs from -200 to 0. The list is captured by reference, so it has
            // to outlive the routine, and the second bound covers entries added after OnInit.
            apply = [this, &moves](float p) {
                for (std::size_t i = 0; i < moves.size() && i < initPositions.size(); ++i) {
                    if (moves[i].MoveNode != nullptr)
                        moves[i].MoveNode->LocalPosition(
                            Lerp(initPositions[i] + moves[i].OfficePos, initPositions[i], p));
                }
            };
            break;
        case OpenAnimType::CustomScale:
            // Here OfficePos is added to the scale, not to the position: a resting scale of 1 with
            // an offset of -1 grows from 0 to 1.
            apply = [this, &moves](float p) {
                for (std::size_t i = 0; i < moves.size() && i < initScales.size(); ++i) {
                    if (moves[i].MoveNode != nullptr)
                        moves[i].MoveNode->LocalScale(
                            Lerp(initScales[i] + moves[i].OfficePos, initScales[i], p));
                }
            };
            break;
        case OpenAnimType::Scale:
            apply = [this, self](float p) {
                // Maps eased progress onto the range from initScale to 1: an initScale of 0.5 and
                // an eased value of 0.8 give 0.9. OutBack rises past 1 before it settles, so the
                // form briefly exceeds its full size.
                const float s = initScale + (1 - initScale) * Ease(EaseCurve::OutBack, p);
                self->LocalScale({s, s, s});
            };
            break;
        case OpenAnimType::Alpha:
            apply = [this](float p) { canvasGroup->Alpha(p); };
            break;
        case OpenAnimType::ScaleAndAlpha:
            apply = [this, self](float p) {
                canvasGroup->Alpha(p);
                const float s = initScale + (1 - initScale) * Ease(EaseCurve::OutBack, p);
                self->LocalScale({s, s, s});
            };
            break;
        case OpenAnimType::FromTop:
        case OpenAnimType::FromBottom:
        case OpenAnimType::FromLeft:
        case OpenAnimType::FromRight: {
            const Vector3 from = EdgeOffset(windowInfo->openAnimType);
            apply = [this, self, from](float p) { self->LocalPosition(Lerp(from, initPos, p)); };
            break;
        }
        default:
            return;
    }
    StartRoutine(Animate(windowInfo->animTime, std::move(apply), false));
}

void UIForm::StartCloseAnimation() {
    if (windowInfo == nullptr || !GetGameObject()->ActiveInHierarchy()) {
        // With nothing to animate the close still has to finish, or the logic's OnClose and the
        // backdrop update would not run.
        OnCloseFormFinish();
        return;
    }
    engine::Transform* self = GetTransform();
    const auto& moves = windowInfo->PoisitionMoveList;
    std::function<void(float)> apply;
    switch (windowInfo->closeAnimType) {
        case OpenAnimType::Position:
        case OpenAnimType::CustomScale: {
            // An empty list leaves apply unset, which leads to the immediate finish below.
            if (moves.empty()) break;
            const bool position = windowInfo->closeAnimType == OpenAnimType::Position;
            std::vector<Vector3> from;
            // Records where the nodes are now, not where they rest, so a close that begins with
            // displaced nodes does not jump. The end point is rest plus OfficePos, the same place
            // the opening starts from.
            for (const auto& move : moves) {
                from.push_back(move.MoveNode == nullptr ? Vector3::zero()
                               : position               ? move.MoveNode->LocalPosition()
                                                        : move.MoveNode->LocalScale());
            }
            apply = [this, &moves, from, position](float p) {
                const auto& rest = position ? initPositions : initScales;
                for (std::size_t i = 0; i < moves.size() && i < rest.size(); ++i) {
                    if (moves[i].MoveNode == nullptr) continue;
                    const Vector3 value = Lerp(from[i], rest[i] + moves[i].OfficePos, p);
                    if (position) {
                        moves[i].MoveNode->LocalPosition(value);
                    } else {
                        moves[i].MoveNode->LocalScale(value);
                    }
                }
            };
            break;
        }
        case OpenAnimType::Scale:
            apply = [this, self](float p) {
                // The opening range in reverse: with initScale 0.5 an eased value of 1 ends at
                // 0.5. InBack first dips below 0, which lifts the scale slightly above 1 before it
                // shrinks.
                const float s = 1 + (initScale - 1) * Ease(EaseCurve::InBack, p);
                self->LocalScale({s, s, s});
            };
            break;
        case OpenAnimType::Alpha:
            apply = [this](float p) {
                // Works on the current alpha, so the factors multiply from frame to frame: from 1,
                // p of 0.25 gives 0.75 and then p of 0.5 gives 0.375. The last step has p at 1 and
                // always lands on 0.
                canvasGroup->Alpha(canvasGroup->Alpha() - p * canvasGroup->Alpha());
            };
            break;
        case OpenAnimType::ScaleAndAlpha:
            apply = [this, self](float p) {
                canvasGroup->Alpha(canvasGroup->Alpha() - p * canvasGroup->Alpha());
                const float s = 1 + (initScale - 1) * Ease(EaseCurve::InBack, p);
                self->LocalScale({s, s, s});
            };
            break;
        case OpenAnimType::FromTop:
        case OpenAnimType::FromBottom:
        case OpenAnimType::FromLeft:
        case OpenAnimType::FromRight: {
            // The start is the current position, and both ends are captured by value, so a resize
            // during the animation does not change the path.
            const Vector3 from = self->LocalPosition();
            const Vector3 to = EdgeOffset(windowInfo->closeAnimType);
            apply = [self, from, to](float p) { self->LocalPosition(Lerp(from, to, p)); };
            break;
        }
        default:
            break;
    }
    // Covers the empty move list and types without a close animation; an unset function must not
    // reach Animate, because calling it would throw.
    if (!apply) {
        OnCloseFormFinish();
        return;
    }
    StartRoutine(Animate(windowInfo->animTime, std::move(apply), true));
}

}  // namespace LoomkitRuntime

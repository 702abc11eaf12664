/*
 * Runs one customer from pooled showing to hiding. OnInit finds the parts that last as long as the
 * object, while OnShow takes the spawn data, resets looks, animator and mover, and builds the
 * state machine last. From then on the states drive the customer through the helpers here, and
 * queue events are passed to the current state. OnHide and OnDestroy stop tweens before dropping
 * the machine and the showing's resources. Tweens are found again by the transform they target, so
 * each one has to be tied to the right transform.
 */
#include "characters/custom/custom_entity.h"

#include <vector>

#include "characters/custom/custom_bind.h"
#include "characters/custom/custom_states.h"
#include "characters/custom/custom_tip_uibind.h"
#include "characters/custom/customer_registry.h"
#include "characters/movement/a_star_path_move.h"
#include "characters/player/spawn_record.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "framework/core/fsm/var_boolean.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/utility/set_shown.h"
#include "scene/lineup_has_change_event.h"
#include "scene/spawn_data.h"
#include "scene/world_entity.h"

namespace {

using Names = ConstClassValue;

using LoomkitRuntime::SetShown;

// Shows entry `shown` of the list alone (none for -1).
void ShowOnly(const std::vector<engine::GameObject*>& list, int shown) {
    // The index is compared as an int so that -1 matches no entry: in a list of three, 1 shows
    // only the second and -1 hides all three.
    for (std::size_t i = 0; i < list.size(); ++i) SetShown(list[i], static_cast<int>(i) == shown);
}

}  // namespace

void CustomEntity::OnInit(const std::any& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    engine::GameObject* self = GetGameObject();
    PathMove::AStarPathMove::SetupAgent(*self);
    // Taken once per initialised object, not per showing, so a reused customer keeps its number
    // and its machine's name.
    fsmSortID = fsmIndex++;
    m_Animator = self->GetComponentInChildren<engine::Animator>(true);
    m_Relay = self->GetComponentInChildren<engine::AnimationEventRelay>(true);
    customBind = self->GetComponentInChildren<CustomBind>(true);
    if (customBind != nullptr) customBind->GetBindInfoByPath();
    CharacterBind* bind = Bind();
    if (bind != nullptr && bind->WorkUI != nullptr) {
        tipBind = bind->WorkUI->GetComponent<CustomTipUibind>();
        if (tipBind != nullptr) tipBind->GetBindInfoByPath();
        // Recorded before a tween can touch the bubble; OnHide puts this scale back.
        m_TipScale = bind->WorkUI->GetTransform()->LocalScale();
    }
}

void CustomEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    // The pointer form of any_cast yields null for a payload of another type, in which case Data
    // is left as it was.
    if (auto* const* data = std::any_cast<CustomData*>(&userData)) Data = *data;
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_World = entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr;
    ShowWorkUI(false);
    if (Data != nullptr)
        CachedTransform()->SetPositionAndRotation(Data->Transform.Position,
                                                  Data->Transform.Rotation());
    MoveChildEntity = PathMove::AStarPathMove::Create(CachedTransform());
    // The mover starts from the spawn position, so the transform has to be placed before this.
    MoveChildEntity->Teleport(CachedTransform()->Position());
    ResetAnimator();
    // Set after ResetAnimator, which writes every parameter back to its default and would wipe
    // this flag.
    SetBool("IsVip", GetCustomType() == Names::CustomerType::Vip);
    const int hairstyles =
        customBind != nullptr ? static_cast<int>(customBind->CutBeforeHairList.size()) : 0;
    // Range is used with an exclusive upper bound: three hairstyles give an index from 0 to 2.
    // With none, 0 is harmless because ShowOnly has nothing to go through.
    beforeCutIndex = hairstyles > 0 ? engine::Random::Range(0, hairstyles) : 0;
    ShowCutBeforeHair();
    idleTime = 0.f;
    ShowOpenEyes();
    if (CharacterBind* bind = Bind()) {
        SetShown(bind->SleepEffect, false);
        SetShown(bind->FinishEffect, false);
    }
    DrawNextIdleTime();
    CustomerRegistry::Instance().Add(this);
    Subscribe(LineupHasChangeEvent::EventId(),
              Loomkit::GameEventHandler::Bind<&CustomEntity::OnLineupChange>(this));
    // Comes last so that the first state already finds the mover, the world, the animator and the
    // registry entry in place.
    BuildFsm();
}

// An event that arrives while there is no machine or no current state is dropped.
void CustomEntity::OnLineupChange(void*, Loomkit::GameEventArgs& e) {
    // Every state of the machine is a customer state.
    if (Fsm != nullptr && Fsm->CurrentState() != nullptr)
        static_cast<Customer::SubscriberBase*>(Fsm->CurrentState())
            ->OnLineupChange(static_cast<LineupHasChangeEvent&>(e).Type);
}

// A pooled model starts again from its controller's defaults, in its default state.
void CustomEntity::ResetAnimator() {
    if (m_Animator == nullptr || !m_Animator->Controller()) return;
    using Type = engine::AnimatorController::ParameterType;
    const engine::AnimatorController& controller = *m_Animator->Controller();
    for (const auto& parameter : controller.Parameters()) {
        switch (parameter.type) {
            case Type::Float:
                m_Animator->SetFloat(parameter.name, parameter.defaultValue);
                break;
            case Type::Int:
                m_Animator->SetInteger(parameter.name, static_cast<int>(parameter.defaultValue));
                break;
            case Type::Bool:
                // Defaults are kept as floats for every parameter type, so any value other than
                // zero means true.
                m_Animator->SetBool(parameter.name, parameter.defaultValue != 0.f);
                break;
            case Type::Trigger:
                // A trigger has no default to restore; resetting it drops one left pending from
                // the previous showing.
                m_Animator->ResetTrigger(parameter.name);
                break;
        }
    }
    const auto& states = controller.States();
    // As an unsigned value a negative index becomes huge, so the single comparison below rejects
    // both negative and too large indices.
    const auto state = static_cast<std::size_t>(controller.DefaultState());
    if (state < states.size()) m_Animator->Play(states[state].name);
}

void CustomEntity::BuildFsm() {
    // The number makes the machine's name unique among customers: the first one initialised gets
    // "CustomerFsm_0".
    Fsm = m_Machine.Build<Customer::InitState>(
        Loomkit::Utility::Text::Format("CustomerFsm_{0}", fsmSortID), this,
        &Customer::CreateStates);
}

void CustomEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The tweens' "then" steps must not reach a customer that is gone.
    StopTweens();
    // StopTweens covers only the customer's own transform. Tweens on the face tip and on the
    // bubble itself have other targets and are killed separately.
    KillFace();
    if (CharacterBind* bind = Bind(); bind != nullptr && bind->WorkUI != nullptr) {
        engine::Tweens::Kill(bind->WorkUI->GetTransform());
        // A killed tween can leave the bubble partly scaled, and the next showing would inherit
        // that size.
        bind->WorkUI->GetTransform()->LocalScale(m_TipScale);
    }
    if (isShutdown)
        m_Machine.Forget();
    else
        m_Machine.Destroy();
    // Fsm is a second pointer to the machine held by m_Machine. It is cleared on both paths,
    // because InState, WorkFinish and OnLineupChange take a non-null pointer as a live machine.
    Fsm = nullptr;
    ReleaseShowing();
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
}

void CustomEntity::OnDestroy() {
    StopTweens();
    KillFace();
    m_Machine.Forget();
    Fsm = nullptr;
    ReleaseShowing();
    EntiyLogicBindBehaviour::OnDestroy();
}

// Called from both OnHide and OnDestroy, so it may run twice for one showing. Removing an absent
// customer does nothing, and nulling the mover after its release keeps it from going back to the
// pool a second time.
void CustomEntity::ReleaseShowing() {
    CustomerRegistry::Instance().Remove(this);
    if (MoveChildEntity != nullptr) Loomkit::ReferencePool::Release(MoveChildEntity);
    MoveChildEntity = nullptr;
    ReleaseSpawnRecord(Data);
    m_World = nullptr;
}

void CustomEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    UpdateIdleVariation(elapseSeconds);
}

// Plays a random idle variation after the customer has stood idle long enough without a break.
// While the animator is blending, the timer is neither advanced nor reset. Any other state sets it
// to zero, so with a wait of 6.5 seconds, leaving idle after 6 starts the count over.
void CustomEntity::UpdateIdleVariation(float dt) {
    if (m_Animator == nullptr || m_Animator->IsInTransition()) return;
    if (m_Animator->IsCurrentState(Names::Aniamtion_IdleName))
        idleTime += dt;
    else
        idleTime = 0.f;
    if (idleTime < nextidleTime) return;
    DrawNextIdleTime();
    // Gives 1 to 4, as the upper bound is exclusive. The index is set before the trigger so that
    // the transition already sees the new variant.
    SetInteger(Names::Aniamtion_IdleIndex, engine::Random::Range(1, IdleVariants + 1));
    // The same constant serves as the idle state's name above and as the trigger's name here, so
    // the controller needs both spelled alike.
    SetTrigger(Names::Aniamtion_IdleName);
    idleTime = 0.f;
}

void CustomEntity::DrawNextIdleTime() {
    // With an interval of 5 and a spread of 2, the wait lies between 3 and 7 seconds; a draw of
    // -1.5 gives 3.5.
    nextidleTime = IdleInterval + engine::Random::Range(-IdleSpread, IdleSpread);
}

// Without a machine InState is false, so such a customer does not hold up the queue.
bool CustomEntity::CanGo() const { return !InState<Customer::BeQuarelState>(); }

// Only leaves a flag in the machine's data and changes no state itself; without a machine the call
// is lost.
void CustomEntity::WorkFinish() {
    if (Fsm != nullptr) Fsm->SetData(Names::WorkFinish, Loomkit::VarBoolean::Create(true));
}

engine::Vector3 CustomEntity::GetMoneySpawnPos() const {
    return CachedTransform()->Position() + engine::Vector3::up() * MoneySpawnHeight;
}

ConstClassValue::CustomerType CustomEntity::GetCustomType() const {
    // A customer without data counts as a hair wash client, so callers need no null check and the
    // registry files it under non-VIP.
    return Data != nullptr ? Data->CustomType : Names::CustomerType::WashHair;
}

bool CustomEntity::IsLeaving() const { return InState<Customer::LeaveState>(); }

bool CustomEntity::IsQuarel() const { return Data != nullptr && Data->IsQuarel; }

bool CustomEntity::IsPaying() const { return InState<Customer::PaymentState>(); }

const std::string& CustomEntity::StateName() const { return m_Machine.StateName(); }

// Uncut, wet and cut hair exclude one another, so each of the three hair methods sets all three
// groups. The index drawn in OnShow is reused here, so repeated calls show the same hairstyle.
void CustomEntity::ShowCutBeforeHair() {
    if (customBind == nullptr) return;
    SetShown(customBind->WaitHair, false);
    ShowOnly(customBind->CutAfterHairList, -1);
    ShowOnly(customBind->CutBeforeHairList, beforeCutIndex);
}

void CustomEntity::ShowWashHair() {
    if (customBind == nullptr) return;
    SetShown(customBind->WaitHair, true);
    ShowOnly(customBind->CutBeforeHairList, -1);
    ShowOnly(customBind->CutAfterHairList, -1);
}

void CustomEntity::ShowCutAfterHair() {
    if (customBind == nullptr) return;
    SetShown(customBind->WaitHair, false);
    const int styles = static_cast<int>(customBind->CutAfterHairList.size());
    // Drawn anew on each call and not stored, so a second call may change the cut; an empty list
    // passes -1 and skips the draw.
    ShowOnly(customBind->CutAfterHairList, styles > 0 ? engine::Random::Range(0, styles) : -1);
    ShowOnly(customBind->CutBeforeHairList, -1);
}

void CustomEntity::ShowMaskInfo() {
    if (customBind == nullptr) return;
    SetShown(customBind->OpenEye, false);
    SetShown(customBind->mianmo, true);
    SetShown(customBind->CloseEye, true);
}

void CustomEntity::ShowOpenEyes() {
    if (customBind == nullptr) return;
    SetShown(customBind->OpenEye, true);
    SetShown(customBind->CloseEye, false);
    SetShown(customBind->mianmo, false);
}

void CustomEntity::ShowSleepProgress(float progress) {
    if (tipBind != nullptr) tipBind->SetProgress(progress);
}

void CustomEntity::ShowWorkUI(bool shown) {
    if (CharacterBind* bind = Bind()) SetShown(bind->WorkUI, shown);
}

// Also hides the face tip and empties the progress bar, so a caller that wants a face has to show
// it after this call.
void CustomEntity::ShowTip(bool washTip, bool maskTip) {
    if (tipBind == nullptr) return;
    SetShown(tipBind->WashTip, washTip);
    SetShown(tipBind->MaskTip, maskTip);
    SetShown(tipBind->FaceTip, false);
    tipBind->SetProgress(0.f);
}

engine::GameObject* CustomEntity::RandomFace(const std::vector<engine::GameObject*>& faces) const {
    if (faces.empty()) return nullptr;
    return faces[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(faces.size())))];
}

void CustomEntity::ShowFace(float duration, engine::GameObject* face) {
    if (tipBind == nullptr || tipBind->FaceTip == nullptr) return;
    // An earlier face still running would scale the same transform, and its last step would hide
    // the new bubble.
    KillFace();
    ShowWorkUI(true);
    ShowTip(false, false);
    SetShown(tipBind->FaceTip, true);
    tipBind->ShowFaceImage(face);
    engine::Transform& tip = *tipBind->FaceTip->GetTransform();
    tip.LocalScale(engine::Vector3::zero());
    engine::Sequence& bubble = engine::Tweens::NewSequence();
    bubble.Append(engine::Tweens::Scale(tip, 1.f, FacePopTime))
        .AppendInterval(duration)
        .Append(engine::Tweens::Scale(tip, 0.f, FacePopTime))
        .AppendCallback([this] {
            ShowWorkUI(false);
            if (tipBind != nullptr) SetShown(tipBind->FaceTip, false);
        });
    // Ties the whole sequence to the tip, so that KillFace stops the pending hide callback, which
    // captures this, along with the scaling.
    bubble.SetTarget(&tip);
}

// Unlike ShowFace this has no timed end: the angry face stays until HideAngryFace, another face or
// hiding the customer ends it.
void CustomEntity::ShowAngryFace() {
    if (tipBind == nullptr || tipBind->FaceTip == nullptr) return;
    KillFace();
    ShowWorkUI(true);
    ShowTip(false, false);
    SetShown(tipBind->FaceTip, true);
    tipBind->ShowFaceImage(RandomFace(tipBind->AngleFaceList));
    engine::Transform& tip = *tipBind->FaceTip->GetTransform();
    tip.LocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(tip, 1.f, FacePopTime);
}

void CustomEntity::HideAngryFace() {
    if (tipBind == nullptr || tipBind->FaceTip == nullptr) return;
    // Stops a pop-up still under way, so that the shrink starts from whatever scale the tip has
    // reached and nothing pulls it back up.
    KillFace();
    engine::Tweens::Scale(*tipBind->FaceTip->GetTransform(), 0.f, FacePopTime).OnComplete([this] {
        ShowWorkUI(false);
        if (tipBind != nullptr) SetShown(tipBind->FaceTip, false);
    });
}

void CustomEntity::KillFace() {
    if (tipBind != nullptr && tipBind->FaceTip != nullptr)
        engine::Tweens::Kill(tipBind->FaceTip->GetTransform());
}

void CustomEntity::ShowEffect(engine::GameObject* effect, bool shown) { SetShown(effect, shown); }

// The tween is returned so that the caller can chain a completion step, as MoveToThenTeleport
// does; StopTweens ends it through the shared transform.
engine::Tween& CustomEntity::TurnTo(engine::Vector3 eulerAngles, float duration) {
    return engine::Tweens::Rotate(*CachedTransform(), eulerAngles, duration);
}

engine::Tween& CustomEntity::MoveTo(engine::Vector3 position, float duration) {
    return engine::Tweens::Move(*CachedTransform(), position, duration);
}

void CustomEntity::MoveToThenTeleport(engine::Vector3 position, float duration) {
    // The tween moves only the transform, so the mover is brought to the same spot once it ends.
    // If StopTweens cuts the move short, this step does not run and the caller has to call
    // TeleportHere itself if walking is to resume there.
    MoveTo(position, duration).OnComplete([this] { TeleportHere(); });
}

void CustomEntity::StopTweens() { engine::Tweens::Kill(CachedTransform()); }

void CustomEntity::TeleportHere() {
    if (MoveChildEntity != nullptr) MoveChildEntity->Teleport(CachedTransform()->Position());
}

PathMove::IPathMoveInterface* CustomEntity::PathMover() const { return MoveChildEntity; }

void CustomEntity::SetBool(const char* name, bool value) {
    if (m_Animator != nullptr) m_Animator->SetBool(name, value);
}
void CustomEntity::SetInteger(const char* name, int value) {
    if (m_Animator != nullptr) m_Animator->SetInteger(name, value);
}
void CustomEntity::SetTrigger(const char* name) {
    if (m_Animator != nullptr) m_Animator->SetTrigger(name);
}

/*
 * Runs a spot where a customer argues until the player settles the quarrel. Its work type moves
 * from Lock to Leisure when the guide event starts, to HasCustomer when a customer is sent, to
 * WaitWork on arrival, to Working while the player stands there and to Finished once settled;
 * CustomLeave returns it to Leisure. OnUpdate draws for new quarrels and frees the spot when its
 * customer has vanished. The sent customer is held in m_Sent until AddCustomer moves it to
 * Customer, and the guide methods answer from the same state.
 */
#include "scene/quarrel_child.h"

#include "economy/time_keep_data.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/log.h"
#include "scene/customer_entrance.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/i_customer_interface.h"
#include "scene/line_up_child.h"
#include "scene/world_entity.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

namespace {

// An empty path gives null, which SetFace ignores, so the image keeps the sprite it has.
std::shared_ptr<engine::Sprite> LoadFace(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Sprite::Load(
        engine::AssetPath::Under(engine::Resources::Root(), path + ".png").string());
}

// A finished event counts as started too, so the spot stays open after the guide step is over.
bool Started(GameEventProgress progress) { return progress != GameEventProgress::Init; }

// The handle held a customer whose showing has ended.
bool Gone(const LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic>& customer) {
    // An id of 0 means the handle was never filled; only an id without an entity behind it means
    // the customer has gone.
    return customer.EntityId() != 0 && customer.Get() == nullptr;
}

}  // namespace

void QuarrelChild::OnShow(const std::any& userData) {
    ServicePointChild::OnShow(userData);
    // The world is found through the root's parents. Without it the queue counts as empty and no
    // quarrel starts.
    worldEntity = Root() != nullptr ? Root()->GetGameObject()->GetComponentInParent<WorldEntity>()
                                    : nullptr;
    // The trigger area stays off until a customer arrives, so the player cannot work at an empty
    // spot.
    ShowTrigger(false);
    m_WorkType.Value(WorkTypeValue::Lock);
    m_ReadyWorkTime.Value(0.f);
    CompleteWork = false;
    QuarrelChildBind* bind = Bind();
    if (bind == nullptr) return;
    workBar.Attach(bind->WorkUI, bind->WorkProgress);
    workBar.Hide();
    m_FaceImage =
        bind->FaceImage != nullptr ? bind->FaceImage->GetComponent<engine::Image>() : nullptr;
    m_WaitWorkFace = LoadFace(bind->sp_waitWork);
    m_WorkingFace = LoadFace(bind->sp_working);
}

void QuarrelChild::Clear() {
    // The timer exists only between two checks, so it may be null here.
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
    m_ReadyWorkTime.SetValue(0.f);
    m_ReadyWorkTime.Clear();
    m_WorkType.SetValue(WorkTypeValue::Lock);
    m_WorkType.Clear();
    ShowTrigger(false);
    workBar.Detach();
    Customer.Reset();
    m_Sent.Reset();
    gameEventInfo = nullptr;
    worldEntity = nullptr;
    CompleteWork = false;
    m_FaceImage = nullptr;
    m_WaitWorkFace.reset();
    m_WorkingFace.reset();
    ServicePointChild::Clear();
}

// Opens the spot at once if the event has already started; otherwise it stays locked and waits for
// the progress to change. An event that was already started does not force a quarrel, it only
// allows the timed checks.
void QuarrelChild::AddGameEvent(GameEventInfo* gameEvent) {
    if (gameEvent == nullptr) return;
    gameEventInfo = gameEvent;
    const GameEventProgress progress = gameEvent->Progress();
    m_WorkType.Value(Started(progress) ? WorkTypeValue::Leisure : WorkTypeValue::Lock);
    if (progress == GameEventProgress::Init)
        Register(gameEvent->CurrentPrgress(),
                 [this](const GameEventProgress& now) { OnGameEventProgress(now); });
    // A finished event needs no marker, but the spot goes on producing quarrels.
    if (progress != GameEventProgress::Finish) GuideMarkerSpawner::Show(gameEvent, this);
}

// A guide step that starts while the queue is already long begins with a quarrel at once.
void QuarrelChild::OnGameEventProgress(GameEventProgress progress) {
    // Acts only on the first change away from Init; later changes find the spot unlocked and are
    // ignored.
    if (!Started(progress) || m_WorkType.Value() != WorkTypeValue::Lock) return;
    m_WorkType.Value(WorkTypeValue::Leisure);
    // If the queue is short or no customer could be shown, the spot stays at Leisure and the timed
    // check takes over.
    if (WashLineCount() > QuarrelLineCount && SendQuarrelCustomer())
        m_WorkType.Value(WorkTypeValue::HasCustomer);
}

void QuarrelChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ServicePointChild::OnUpdate(elapseSeconds, realElapseSeconds);
    // Runs before the check, so a spot freed here can already take part in it during the same
    // update.
    ForgetVanishedCustomer();
    UpdateQuarrelCheck();
}

int QuarrelChild::WashLineCount() const {
    const LineUpChild* queue = worldEntity != nullptr ? worldEntity->WashHairLineUp : nullptr;
    return queue != nullptr ? queue->LineUpCount() : 0;
}

// Every CheckSeconds while the queue is long and the spot is free, a quarrel starts with a
// chance of 9 in 100. A check that came due while the queue was short is drawn as soon as the
// queue is long again.
void QuarrelChild::UpdateQuarrelCheck() {
    if (m_WorkType.Value() != WorkTypeValue::Leisure || WashLineCount() <= QuarrelLineCount)
        return;
    // Created only once the conditions hold, and kept when the queue gets shorter in between.
    if (timeKeepData == nullptr) timeKeepData = TimeKeepData::Create(CheckSeconds, true);
    if (timeKeepData->Progress() < 1.f) return;
    // Released before the draw, so the next check waits a full period whatever the result.
    Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
    // A customer is sent only after a winning draw, and the spot counts as taken only if one was
    // really shown.
    if (Draw() >= QuarrelDraw && SendQuarrelCustomer())
        m_WorkType.Value(WorkTypeValue::HasCustomer);
}

// DrawChance replaces the random number when it is set, which makes the outcome predictable.
int QuarrelChild::Draw() {
    return DrawChance != nullptr ? DrawChance() : engine::Random::Range(0, ChanceRange);
}

// A quarrel whose customer is gone (hidden on its way or while arguing) would hold the spot and
// the customers arguing back in the queue for good.
void QuarrelChild::ForgetVanishedCustomer() {
    // Which handle to look at depends on the state: before arrival the customer is known only
    // through m_Sent, afterwards only through Customer.
    switch (m_WorkType.Value()) {
        case WorkTypeValue::HasCustomer:
            if (Gone(m_Sent)) CustomLeave();
            return;
        case WorkTypeValue::WaitWork:
        case WorkTypeValue::Working:
        case WorkTypeValue::Finished:
            if (Gone(Customer)) CustomLeave();
            return;
        default:
            return;
    }
}

// Leaves the work type to the caller, which must set HasCustomer on success. On failure m_Sent
// holds no customer, so nothing is taken for vanished later.
bool QuarrelChild::SendQuarrelCustomer() {
    const WorldBind* bind = worldEntity != nullptr ? worldEntity->Bind() : nullptr;
    LoomkitRuntime::EntityLogic* customer = CustomerEntrance::Show(
        ConstClassValue::CustomerType::WashHair, bind != nullptr ? bind->CustomSpawn : nullptr,
        true);
    m_Sent.Reset(customer);
    if (customer != nullptr)
        LoomkitRuntime::Log::Info("A quarrelling customer walks to the quarrel spot.");
    return customer != nullptr;
}

// Starts a quarrel on request, skipping the timer and the draw but not the other conditions: the
// spot must be free and the queue longer than QuarrelLineCount.
void QuarrelChild::GM_AddQuarrelCustom() {
    if (m_Sent.Get() != nullptr || Customer.Get() != nullptr) {
        LoomkitRuntime::Log::Warning("已经有吵架的人了");
        return;
    }
    if (WashLineCount() <= QuarrelLineCount || m_WorkType.Value() != WorkTypeValue::Leisure) {
        LoomkitRuntime::Log::Warning("队伍人数不够 不能吵架");
        return;
    }
    if (SendQuarrelCustomer()) m_WorkType.Value(WorkTypeValue::HasCustomer);
}

// Falls back to the root when the world names no quarrel place.
engine::Transform* QuarrelChild::CustomerStand() const {
    const WorldBind* bind = worldEntity != nullptr ? worldEntity->Bind() : nullptr;
    return bind != nullptr && bind->Quarrel != nullptr ? bind->Quarrel : Root();
}

engine::Transform* QuarrelChild::WorkSpot() const {
    return triggerComponent != nullptr ? triggerComponent->GetTransform() : Root();
}

void QuarrelChild::ShowTrigger(bool shown) {
    if (triggerComponent != nullptr) triggerComponent->GetGameObject()->SetActive(shown);
}

void QuarrelChild::SetFace(const std::shared_ptr<engine::Sprite>& face) {
    if (m_FaceImage != nullptr && face != nullptr) m_FaceImage->SetSprite(face);
}

// The bar fills over the world's quarrel time; the quarrel ends after SettleSeconds.
void QuarrelChild::RefreshBar() {
    // Without a world the bar fills over SettleSeconds. A time of zero shows a full bar instead of
    // dividing by zero; a time of 4 with 1 second of work shows a quarter.
    const WorldInfo* world = worldEntity != nullptr ? worldEntity->World() : nullptr;
    const float time = world != nullptr ? world->GetQuarrelTime() : SettleSeconds;
    workBar.SetFill(time > 0.f ? m_ReadyWorkTime.Value() / time : 1.f);
}

void QuarrelChild::AddCustomer(LoomkitRuntime::EntityLogic* customer) {
    if (Customer.Get() != nullptr) LoomkitRuntime::Log::Error("this module has customer");
    m_WorkType.Value(WorkTypeValue::WaitWork);
    ShowTrigger(true);
    // The customer moves from one handle to the other together with the change to WaitWork,
    // because ForgetVanishedCustomer now checks this one.
    Customer.Reset(customer);
    m_Sent.Reset();
    // Sets the fill before the bar appears, so it does not pop in with the level of the last
    // quarrel.
    RefreshBar();
    SetFace(m_WaitWorkFace);
    workBar.PopIn();
    workBar.ShakeForever(ShakeSeconds, WaitShakeStrength, WaitShakeVibrato, ShakeRandomness);
}

TransformStruct QuarrelChild::GetCustomerStand(const std::string& /*standType*/) {
    engine::Transform* stand = CustomerStand();
    return stand != nullptr ? TransformStruct(*stand) : TransformStruct::Zero();
}

// Frees the spot both for a customer who walks off and for one who vanished. CompleteWork is left
// as it is, so a guide step finished here stays finished.
void QuarrelChild::CustomLeave() {
    // A settled quarrel's bar is already shrinking away.
    if (m_WorkType.Value() != WorkTypeValue::Finished) workBar.Hide();
    // Work time is kept through pauses, so it has to be reset here or the next quarrel would start
    // partly settled.
    m_ReadyWorkTime.Value(0.f);
    Customer.Reset();
    m_Sent.Reset();
    m_WorkType.Value(WorkTypeValue::Leisure);
    ShowTrigger(false);
}

// Adds time to the running quarrel. The state is read before it is overwritten, so the scale, the
// shake and the face change only on the step from WaitWork to Working and not on each call.
void QuarrelChild::StartWork(float addSec) {
    const WorkTypeValue state = m_WorkType.Value();
    // Nothing to settle: no quarrel is going on, or it has just been settled.
    if (state != WorkTypeValue::WaitWork && state != WorkTypeValue::Working) return;
    // Time adds up over several visits: 1 second before a break and 2 after it count as 3.
    m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
    m_WorkType.Value(WorkTypeValue::Working);
    RefreshBar();
    if (state == WorkTypeValue::WaitWork) {
        workBar.ScaleTo(WorkBar::WorkingScale);
        workBar.ShakeForever(ShakeSeconds, WorkShakeStrength, WorkShakeVibrato, ShakeRandomness);
        SetFace(m_WorkingFace);
    }
    // Exactly SettleSeconds is enough.
    if (m_ReadyWorkTime.Value() >= SettleSeconds) Settle();
}

void QuarrelChild::Settle() {
    // Set before WorkFinish, so if the customer leaves from within that call, CustomLeave sees a
    // settled quarrel and does not hide the bar ahead of PopOut.
    m_WorkType.Value(WorkTypeValue::Finished);
    if (auto* customer = dynamic_cast<ICustomerInterface*>(Customer.Get())) customer->WorkFinish();
    // Stays true through later quarrels until Clear or OnShow, and AnswerGuide reads it to finish
    // the guide step.
    CompleteWork = true;
    workBar.PopOut();
}

// Goes back to waiting when the player stops, but keeps the work time so the bar does not fall
// back. A settled or waiting quarrel is left alone.
void QuarrelChild::BreakOffWork() {
    if (m_WorkType.Value() != WorkTypeValue::Working) return;
    m_WorkType.Value(WorkTypeValue::WaitWork);
    SetFace(m_WaitWorkFace);
    workBar.ScaleTo(1.f);
    workBar.ShakeForever(ShakeSeconds, WaitShakeStrength, WaitShakeVibrato, ShakeRandomness);
}

// The player stands where the trigger area is, turned however it comes.
TransformStruct QuarrelChild::GetWorkStand() {
    engine::Transform* spot = WorkSpot();
    return spot != nullptr ? TransformStruct(spot->Position()) : TransformStruct::Zero();
}

GuideAnswer QuarrelChild::AnswerGuide(GameEventInfo* gameEvent) const {
    GuideAnswer answer;
    // Only the event given to AddGameEvent is answered; for others the default answer is returned.
    if (gameEvent == nullptr || gameEvent != gameEventInfo) return answer;
    answer.Handled = true;
    answer.WaitsForDelay = false;
    answer.TipFollowsTimer = false;
    const bool waiting = m_WorkType.Value() == WorkTypeValue::WaitWork;
    answer.Start = waiting;
    // Once a quarrel has been settled the marker stays off, even when the next customer is
    // waiting.
    answer.Marker = waiting && !CompleteWork;
    answer.Point = WorkSpot();
    answer.Height = MarkerHeight;
    answer.CameraFollow = WorkSpot();
    answer.CameraSeconds = CameraSeconds;
    answer.CameraOnResume = true;
    answer.Finish = CompleteWork;
    return answer;
}

// This method and the guide methods below build a fresh answer on each call, so they follow the
// current work type without storing anything.
bool QuarrelChild::CanStartGuide(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanStartGuide(gameEvent, AnswerGuide(gameEvent));
}
bool QuarrelChild::CanShowGuideWorldUI(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanShowGuideWorldUI(gameEvent, AnswerGuide(gameEvent));
}
bool QuarrelChild::CanShowGuideTip(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanShowGuideTip(gameEvent, AnswerGuide(gameEvent));
}
engine::Vector3 QuarrelChild::GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) {
    return GuideTargetAnswers::GetGuideUIPosition(gameEvent, AnswerGuide(gameEvent), isWalk,
                                                  Root());
}
float QuarrelChild::GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) {
    return GuideTargetAnswers::GetCameraMoveNode(gameEvent, AnswerGuide(gameEvent), follow);
}
bool QuarrelChild::CanFinishGuide(GameEventInfo* gameEvent) {
    return GuideTargetAnswers::CanFinishGuide(gameEvent, AnswerGuide(gameEvent));
}

/*
 * Drives the player frame by frame: OnUpdate refreshes the car, reads the joystick, walks once the
 * animator allows it and then advances the current station. The trigger callbacks feed that loop,
 * since standing still inside a trigger starts work, moves one bottle or opens the ad reward.
 * workModule joins the two sides: TryStartWork sets it, and it is dropped when the player walks
 * off or the station stops working. OnInit has to come first, because Walk relies on the
 * controller it creates. A finished door unlock starts a dance and hands the camera a condition
 * that tells when the dance is over.
 */
#include "characters/player/client_character_entity.h"

#include <cmath>
#include <cstdio>
#include "characters/player/spawn_record.h"

#include "characters/player/carried_bottles.h"
#include "characters/player/sharmpoo_entity.h"
#include "characters/touch/client_control_data.h"
#include "characters/touch/touch_screen_component.h"
#include "economy/data_buff.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/utility/set_shown.h"
#include "scene/control_cinma_event.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/i_follow_cinema.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/spawn_data.h"
#include "scene/trigger_component.h"
#include "world/data_world.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

ClientCharacterEntity* ClientCharacterEntity::s_Current = nullptr;

namespace {

using LoomkitRuntime::SetShown;

using ModuleWorkType = ConstClassValue::ModuleWorkType;

// Animator parameters, triggers and states are addressed by text, so these must match the spelling
// used in the animator.
constexpr const char* kSpeed = "Speed";
constexpr const char* kIsTake = "IsTake";
constexpr const char* kIsInCar = "IsInCar";
constexpr const char* kWorkType = "WorkType";
constexpr const char* kDanceIndex = "DanceIndex";
constexpr const char* kIdleTrigger = "idle";
constexpr const char* kIdleState = "idle";
constexpr const char* kWalkState = "walk";
constexpr const char* kTakeWalkState = "take walk";
// The animation event that ends the dance, followed by the name of the game event that starts it.
constexpr const char* kDanceFinish = "DanceFinish";
constexpr const char* kUnlockDoor = "UnlockDoor";
constexpr float kDanceOrthographicSize = 20.f;
// Seconds between idle variations: 5 plus or minus 2, so a wait lies between 3 and 7.
constexpr float kIdleInterval = 5.f;
constexpr float kIdleSpread = 2.f;

// Lives as long as the program, so AnimatorState can return a reference to it when there is no
// animator.
const std::string kNoState;

}  // namespace

void ClientCharacterEntity::OnInit(const std::any& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    engine::GameObject* self = GetGameObject();
    controller = self->GetOrAddComponent<engine::CharacterController>();
    controller->Radius(kControllerRadius);
    controller->Height(kControllerHeight);
    // Half the height, 2 of 4 units, puts the bottom of the capsule at the character's origin.
    controller->Center({0.f, kControllerHeight * 0.5f, 0.f});
    m_Animator = self->GetComponentInChildren<engine::Animator>(true);
    if (CharacterBind* bind = Bind()) {
        SetShown(bind->FinishEffect, false);
        SetShown(bind->Car, false);
    }
    if (auto* data = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>()) {
        m_DataWorld = data->GetData<DataWorld>();
        m_DataBuff = data->GetData<GameBuff::DataBuff>();
    }
}

void ClientCharacterEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    // The pointer form of any_cast yields null for another type instead of throwing, and Data then
    // keeps its value.
    if (auto* const* data = std::any_cast<CharacterData*>(&userData)) Data = *data;
    Subscribe(GameEventFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&ClientCharacterEntity::OnGameEventFinish>(this));
    // Routes the model's animation events to OnModelAnimationEvent, which needs them to end a
    // dance.
    if (auto* relay = GetGameObject()->GetComponentInChildren<engine::AnimationEventRelay>(true))
        relay->Target(this);
    CharacterBind* bind = Bind();
    if (bind != nullptr) SetShown(bind->WorkUI, false);
    if (Data != nullptr)
        CachedTransform()->SetPositionAndRotation(Data->Transform.Position,
                                                  Data->Transform.Rotation());
    if (IFollowCinema* cinema = IFollowCinema::Current())
        cinema->SetClientControl(CachedTransform());
    idleTime = 0.f;
    if (bind != nullptr) SetShown(bind->SleepEffect, false);
    DrawNextIdleTime();
    // Undoes a lift that UpdateCar may have left on the model during an earlier show.
    if (bind != nullptr && bind->CharacterModel != nullptr)
        bind->CharacterModel->LocalPosition({0.f, 0.f, 0.f});
    s_Current = this;
    WorldSceneHooks::Player = this;
}

void ClientCharacterEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Where a run ended, so that a replay can be checked against the recorded run.
    if (isShutdown)
        LoomkitRuntime::Log::Info("Player at " + PositionText() + " when the game ended.");
    ReleaseSpawnRecord(Data);
    workModule = nullptr;
    takeItemList.clear();
    // Detaches only while the relay still points here. The two checks below work the same way, so
    // another player shown in the meantime keeps its registration.
    if (auto* relay = GetGameObject()->GetComponentInChildren<engine::AnimationEventRelay>(true);
        relay != nullptr && relay->Target() == this)
        relay->Target(nullptr);
    if (s_Current == this) s_Current = nullptr;
    if (WorldSceneHooks::Player == this) WorldSceneHooks::Player = nullptr;
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
}

void ClientCharacterEntity::OnDestroy() {
    // Where a run ended, so that a replay can be checked against the recorded run.
    if (s_Current == this) {
        // OnHide clears s_Current, so a player that was hidden before being destroyed is not
        // logged here again.
        LoomkitRuntime::Log::Info("Player at " + PositionText() + " when the game ended.");
        s_Current = nullptr;
    }
    if (WorldSceneHooks::Player == this) WorldSceneHooks::Player = nullptr;
    ReleaseSpawnRecord(Data);
    EntiyLogicBindBehaviour::OnDestroy();
}

void ClientCharacterEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntiyLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    // Comes before the camera check, so the car follows the speed buff even while the player may
    // not move.
    UpdateCar();
    if (const IFollowCinema* cinema = IFollowCinema::Current();
        cinema != nullptr && !cinema->CanMove()) {
        // Returning here also pauses the idle timer, walking and station work until the camera
        // lets the player move again.
        SetFloat(kSpeed, 0.f);
        return;
    }
    const float speed = WalkSpeed();
    const engine::Vector2 input = PlayerInput();
    // The animator gets the length of the stick vector, not the walking speed, so carried bottles
    // do not change it.
    SetFloat(kSpeed, input.Magnitude());
    UpdateIdleVariation(elapseSeconds);
    const std::string& state = AnimatorState();
    // Movement waits until the animator is in a walk state or blending into one. With the speed
    // buff the player moves at once, whatever the state.
    if (SpeedBuffActive() || state == kWalkState || state == kTakeWalkState)
        Walk(input, speed);
    else
        SetCarPlaying(false);
    // Runs after Walk, which may just have dropped the station, so a frame of walking adds no work
    // and is not pulled back to the stand.
    UpdateWork(speed, elapseSeconds);
}

// Without a touch component or control data the input is zero, which counts as standing still.
engine::Vector2 ClientCharacterEntity::PlayerInput() {
    const TouchScreenComponent* touch = TouchScreenComponent::Current();
    const ClientControlData* control = touch != nullptr ? touch->GetClientControlData() : nullptr;
    return control != nullptr ? control->PlayerInput() : engine::Vector2::zero();
}

bool ClientCharacterEntity::SpeedBuffActive() const {
    return m_DataBuff != nullptr && m_DataBuff->CheckActive(GameBuff::BuffType::Speed);
}

// Factor on work time: 1 without the Auto buff. With a buff ratio of 0.5 it is 1.5, so a frame of
// 0.02 s counts as 0.03 s of work.
float ClientCharacterEntity::WorkRatio() const {
    if (m_DataBuff == nullptr || !m_DataBuff->CheckActive(GameBuff::BuffType::Auto)) return 1.f;
    return 1.f + m_DataBuff->GetBuffRatio(GameBuff::BuffType::Auto);
}

// Without world data the speed falls back to 10, or 7.5 with bottles in hand.
float ClientCharacterEntity::WalkSpeed() const {
    const bool carrying = !takeItemList.empty();
    if (m_DataWorld != nullptr) return m_DataWorld->GetClientMoveSpeed(carrying);
    return carrying ? 7.5f : 10.f;
}

// During a blend the state being entered counts, so walking can begin before the blend has
// finished.
const std::string& ClientCharacterEntity::AnimatorState() const {
    if (m_Animator == nullptr) return kNoState;
    return m_Animator->IsInTransition() ? m_Animator->NextStateName()
                                        : m_Animator->CurrentStateName();
}

// The in-car flag follows the buff alone, while the car itself also needs the player to hold no
// station. A buffed player at work therefore stands on the ground without the car.
void ClientCharacterEntity::UpdateCar() {
    const bool inCar = SpeedBuffActive();
    SetBool(kIsInCar, inCar);
    const bool showCar = inCar && workModule == nullptr;
    CharacterBind* bind = Bind();
    if (bind == nullptr) return;
    SetShown(bind->Car, showCar);
    if (bind->CharacterModel != nullptr)
        bind->CharacterModel->LocalPosition({0.f, showCar ? inCarPosY : 0.f, 0.f});
}

// Time counts only in the idle state: another state resets it and a blend pauses it. Once the
// drawn wait is over the trigger fires and a new wait is drawn, so the variations keep no fixed
// beat.
void ClientCharacterEntity::UpdateIdleVariation(float dt) {
    if (m_Animator == nullptr || m_Animator->IsInTransition()) return;
    if (m_Animator->IsCurrentState(kIdleState))
        idleTime += dt;
    else
        idleTime = 0.f;
    if (idleTime < nextidleTime) return;
    m_Animator->SetTrigger(kIdleTrigger);
    idleTime = 0.f;
    DrawNextIdleTime();
}

void ClientCharacterEntity::DrawNextIdleTime() {
    nextidleTime = kIdleInterval + engine::Random::Range(-kIdleSpread, kIdleSpread);
}

// Maps the stick to the ground plane: input (0.6, 0.8) at speed 10 gives (6, 0, 8), which is 10
// units per second. The length is not limited here, so a longer input walks faster.
void ClientCharacterEntity::Walk(engine::Vector2 input, float speed) {
    const engine::Vector3 velocity(speed * input.x, 0.f, speed * input.y);
    // A vector this short gives LookRotation no usable direction. Leaving early keeps the last
    // heading and also keeps the station.
    if (velocity.SqrMagnitude() < kStillSqr) {
        SetCarPlaying(false);
        return;
    }
    SetCarPlaying(true);
    CachedTransform()->Rotation(engine::Quaternion::LookRotation(velocity));
    controller->SimpleMove(velocity);
    // Real movement is what makes the player quit a station. The station is told first, while the
    // pointer is still there.
    if (workModule != nullptr) {
        SetInteger(kWorkType, 0);
        workModule->BreakOffWork();
        workModule = nullptr;
    }
}

// Acts on changes only, so the search for the car's animator is not repeated every frame. Speed 0
// holds the animation at its current pose.
void ClientCharacterEntity::SetCarPlaying(bool playing) {
    if (playing == m_CarPlaying) return;
    m_CarPlaying = playing;
    CharacterBind* bind = Bind();
    if (bind == nullptr || bind->Car == nullptr) return;
    if (auto* carAnimation = bind->Car->GetComponentInChildren<engine::Animator>(true))
        carAnimation->Speed(playing ? 1.f : 0.f);
}

void ClientCharacterEntity::UpdateWork(float speed, float dt) {
    if (workModule == nullptr) return;
    // A station that is no longer Working has ended the job itself, so it is forgotten without
    // BreakOffWork.
    if (workModule->WorkType().Value() != ModuleWorkType::Working) {
        ForgetWork();
        return;
    }
    const TransformStruct stand = workModule->GetWorkStand();
    engine::Transform* self = CachedTransform();
    // The player slides onto the stand while the work already runs. At speed 10 and dt 0.02 a step
    // covers at most 0.2 units and a turn at most 7.2 degrees, and neither goes past its goal.
    self->Position(engine::Vector3::MoveTowards(self->Position(), stand.Position, speed * dt));
    self->Rotation(
        engine::Quaternion::RotateTowards(self->Rotation(), stand.Rotation(), kTurnRate * dt));
    workModule->StartWork(dt * WorkRatio());
}

void ClientCharacterEntity::ForgetWork() {
    SetInteger(kWorkType, 0);
    workModule = nullptr;
}

// The first handler that returns true ends the call, so the order decides what a target with
// several roles does. TryStartWork returns false when work cannot start and lets the others try;
// the rest return true for their kind of target even if nothing happened.
void ClientCharacterEntity::OnTriggerStay(engine::Collider& other) {
    if (!Available() || !IsStill(PlayerInput())) return;
    auto* trigger = other.GetGameObject()->GetComponent<TriggerComponent>();
    if (trigger == nullptr || !trigger->HasTarget()) return;
    if (TryStartWork(*trigger)) return;
    if (TryDeliverSharmpoo(*trigger)) return;
    if (TryPickSharmpoo(*trigger)) return;
    TryOpenAdReward(*trigger);
}

// Leaving a trigger closes only the ad reward. Work ends through Walk or UpdateWork instead.
void ClientCharacterEntity::OnTriggerExit(engine::Collider& other) {
    auto* trigger = other.GetGameObject()->GetComponent<TriggerComponent>();
    if (trigger == nullptr) return;
    if (auto* pickup = trigger->Target<IAdRewardPickupInterface>()) pickup->CloseUI();
}

// Work needs empty hands and a waiting station. The StartWork call with zero time begins the job
// without progress; UpdateWork adds the time on later frames.
bool ClientCharacterEntity::TryStartWork(TriggerComponent& trigger) {
    auto* station = trigger.Target<ICanWorkModuleInterface>();
    if (station == nullptr || station->WorkType().Value() != ModuleWorkType::WaitWork ||
        !takeItemList.empty())
        return false;
    workModule = station;
    station->ChangeReceiver(this);
    station->StartWork(0.f);
    SetInteger(kWorkType, station->GetWorkAnimationParameters());
    return true;
}

// Hands over at most one bottle per call. A receiver that is full, or a player with nothing to
// give, still returns true, so the same target is not tried as a provider.
bool ClientCharacterEntity::TryDeliverSharmpoo(TriggerComponent& trigger) {
    auto* receiver = trigger.Target<IAddSharmpooInterface>();
    if (receiver == nullptr) return false;
    if (receiver->CanAddSharmpoo() && !takeItemList.empty()) HandOver(*receiver);
    return true;
}

void ClientCharacterEntity::HandOver(IAddSharmpooInterface& receiver) {
    CarriedBottles::HandLastTo(takeItemList, receiver);
    // Going from two bottles to one keeps the carrying animation; only the last one ends it.
    if (takeItemList.empty()) SetBool(kIsTake, false);
}

bool ClientCharacterEntity::TryPickSharmpoo(TriggerComponent& trigger) {
    auto* provider = trigger.Target<ISharmpooProviderInterface>();
    if (provider == nullptr) return false;
    CharacterBind* bind = Bind();
    // The flag is raised only after a bottle was really taken, so a refused pickup leaves the
    // animation alone.
    if (bind != nullptr &&
        CarriedBottles::TakeFrom(takeItemList, *provider, bind->ItemParent, takeItemMaxCount))
        SetBool(kIsTake, true);
    return true;
}

bool ClientCharacterEntity::TryOpenAdReward(TriggerComponent& trigger) {
    auto* pickup = trigger.Target<IAdRewardPickupInterface>();
    if (pickup == nullptr) return false;
    pickup->OpenUI();
    return true;
}

// Self gives the bare offset (0, 6, 0), while other spaces add the world position: a character at
// (2, 0, 3) yields (2, 6, 3).
engine::Vector3 ClientCharacterEntity::GetPickToPos(Space space) const {
    const engine::Vector3 up = engine::Vector3::up() * kPickUpHeight;
    return space == Space::Self ? up : CachedTransform()->Position() + up;
}

engine::Transform* ClientCharacterEntity::GetPickTransform() const { return CachedTransform(); }

std::string ClientCharacterEntity::PositionText() const {
    const engine::Vector3 p = CachedTransform()->Position();
    char text[96];
    // The size limit cuts an extremely long text at 95 characters instead of writing past the
    // buffer.
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}

void ClientCharacterEntity::OnModelAnimationEvent(engine::Transform&, const std::string& name) {
    // Takes back the index set by StartDance. If this event does not arrive, the deadline there
    // does it.
    if (name == kDanceFinish) SetInteger(kDanceIndex, 0);
}

void ClientCharacterEntity::OnGameEventFinish(void*, GameEventFinishEventArg& e) {
    if (m_DataWorld == nullptr || m_DataWorld->WorldInfo() == nullptr) return;
    // A finish of another world's record (the world changed before delivery) is not ours.
    const WorldInfo* world = m_DataWorld->WorldInfo();
    if (e.WorldID() != world->WorldID()) return;
    const GameEventInfo* info = world->GetGameEvent(e.GameEventID());
    if (info != nullptr && info->GameEventName() == kUnlockDoor) StartDance();
}

void ClientCharacterEntity::StartDance() {
    SetInteger(kDanceIndex, 1);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        engine::Vector3 toCamera =
            camera->GetTransform()->Position() - CachedTransform()->Position();
        // Dropping the height keeps the player upright. With the camera straight above no
        // direction is left, and the rotation stays as it is.
        toCamera.y = 0.f;
        if (toCamera.SqrMagnitude() > kStillSqr)
            CachedTransform()->Rotation(engine::Quaternion::LookRotation(toCamera));
    }
    IFollowCinema* cinema = IFollowCinema::Current();
    if (cinema == nullptr) return;
    // The condition is checked on later frames, when the animator may be gone; a null reference
    // then counts as finished.
    engine::ObjectRef<engine::Animator> animator(m_Animator);
    // A dance started at 30 s is reported as over at 40 s at the latest, so a stuck animation
    // cannot hold the camera.
    const double deadline = engine::Time::TimeSinceStart() + kDanceTimeout;
    auto backInIdle = [animator, deadline]() {
        engine::Animator* playing = animator.Get();
        if (playing == nullptr) return true;
        if (!playing->IsInTransition() && playing->IsCurrentState(kIdleState)) return true;
        if (engine::Time::TimeSinceStart() < deadline) return false;
        LoomkitRuntime::Log::Warning("The player's dance did not return to 'idle' within " +
                                     std::to_string(static_cast<int>(kDanceTimeout)) +
                                     " s; the camera lets the player go.");
        playing->SetInteger(kDanceIndex, 0);
        return true;
    };
    cinema->AddControlEvent(
        ControlCinmaEvent::Create(CachedTransform(), backInIdle, 0.f, kDanceOrthographicSize));
}

// This setter and the two below do nothing without an animator, so callers need no check of their
// own.
void ClientCharacterEntity::SetFloat(const char* name, float value) {
    if (m_Animator != nullptr) m_Animator->SetFloat(name, value);
}
void ClientCharacterEntity::SetBool(const char* name, bool value) {
    if (m_Animator != nullptr) m_Animator->SetBool(name, value);
}
void ClientCharacterEntity::SetInteger(const char* name, int value) {
    if (m_Animator != nullptr) m_Animator->SetInteger(name, value);
}

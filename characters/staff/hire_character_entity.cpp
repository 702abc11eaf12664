/*
 * Ties a staff member's object to its spawn data, path mover, bottles and state machine for one
 * showing. OnInit does the setup that outlasts a showing; OnShow builds the rest, and OnHide and
 * OnDestroy give it back through the same ReleaseShowing. The order and the cashier's desk are
 * kept through the machine, so they need one to exist. Walk speed and work rate are worked out
 * anew on each call, so a change in the world's values counts from the next call.
 */
#include "characters/staff/hire_character_entity.h"

#include <string>

#include "characters/movement/a_star_path_move.h"
#include "characters/player/carried_bottles.h"
#include "characters/player/sharmpoo_entity.h"
#include "characters/player/spawn_record.h"
#include "characters/staff/hire_states.h"
#include "characters/staff/staff_registry.h"
#include "characters/states/held_mission.h"
#include "economy/data_buff.h"
#include "economy/grow_updata_with_good.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/core/fsm/var_object.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/utility/set_shown.h"
#include "scene/current_world.h"
#include "scene/spawn_data.h"
#include "world/hr_room_info.h"
#include "world/world_info.h"

namespace {

using LoomkitRuntime::SetShown;

constexpr const char* kLevelEffectName = "LevelEffect";

}  // namespace

void HireCharacterEntity::OnInit(const std::any& userData) {
    EntiyLogicBindBehaviour::OnInit(userData);
    engine::GameObject* self = GetGameObject();
    PathMove::AStarPathMove::SetupAgent(*self);
    // Taken once per object, not per showing, so each rebuilt machine gets the same name again:
    // number 3 gives "HireCharacterFsm_3".
    fsmSortID = fsmIndex++;
    m_Animator = self->GetComponentInChildren<engine::Animator>(true);
    m_Relay = self->GetComponentInChildren<engine::AnimationEventRelay>(true);
    if (CharacterBind* bind = Bind()) SetShown(bind->FinishEffect, false);
}

void HireCharacterEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    // Data stays as it was when userData holds another type; after a release that means null,
    // which the code below allows for.
    if (auto* const* data = std::any_cast<HireCharacterData*>(&userData)) Data = *data;
    if (auto* dataComponent =
            LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>())
        m_DataBuff = dataComponent->GetData<GameBuff::DataBuff>();
    if (CharacterBind* bind = Bind()) {
        SetShown(bind->WorkUI, false);
        SetShown(bind->SleepEffect, false);
    }
    if (Data != nullptr)
        CachedTransform()->SetPositionAndRotation(Data->Transform.Position,
                                                  Data->Transform.Rotation());
    // The mover is created only after the spawn pose is set, so that it starts from the spawn
    // position and not from where the object last stood.
    MoveChildEntity = PathMove::AStarPathMove::Create(CachedTransform());
    MoveChildEntity->Teleport(CachedTransform()->Position());
    // HireType falls back to Employe without spawn data, so such a member is registered as well.
    if (HireType() == ConstClassValue::HireType::Employe) StaffRegistry::Instance().Add(this);
    BuildFsm();
}

void HireCharacterEntity::BuildFsm() {
    // Fsm is a second pointer to the machine that m_Machine holds; both must be set and dropped
    // together.
    Fsm = m_Machine.Build<HireCharacter::InitState>(
        Loomkit::Utility::Text::Format("HireCharacterFsm_{0}", fsmSortID), this,
        &HireCharacter::CreateStates);
}

void HireCharacterEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Stops a level effect still waiting for its delay; its callback would otherwise switch the
    // effect object after the hide.
    engine::Tweens::Kill(this);
    if (isShutdown)
        m_Machine.Forget();
    else
        m_Machine.Destroy();
    Fsm = nullptr;
    ReleaseShowing();
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
}

void HireCharacterEntity::OnDestroy() {
    engine::Tweens::Kill(this);
    m_Machine.Forget();
    Fsm = nullptr;
    ReleaseShowing();
    EntiyLogicBindBehaviour::OnDestroy();
}

// May run twice for one showing, on hide and again on destroy: the registry ignores a member it
// does not hold, and the pointers are null after the first pass. Data is released last of the
// pooled objects.
void HireCharacterEntity::ReleaseShowing() {
    StaffRegistry::Instance().Remove(this);
    if (MoveChildEntity != nullptr) Loomkit::ReferencePool::Release(MoveChildEntity);
    MoveChildEntity = nullptr;
    ReleaseSpawnRecord(Data);
    takeItemList.clear();
    m_DataBuff = nullptr;
}

MissionInfo* HireCharacterEntity::ReceivedMission() const {
    return CharacterStates::HeldMission(Fsm);
}

void HireCharacterEntity::KeepMission(MissionInfo* mission) {
    CharacterStates::HoldMission(Fsm, mission);
}

void HireCharacterEntity::DropMission() { CharacterStates::DropHeldMission(Fsm); }

// Gives null in three cases: no machine, nothing stored under the key, or a stored value of
// another type.
ICanWorkModuleInterface* HireCharacterEntity::PlayModule() const {
    if (Fsm == nullptr) return nullptr;
    const auto* held = Fsm->GetData<Loomkit::VarObject>(PlayModuleKey);
    if (held == nullptr) return nullptr;
    const auto* desk = std::any_cast<ICanWorkModuleInterface*>(&held->Value());
    return desk != nullptr ? *desk : nullptr;
}

void HireCharacterEntity::KeepPlayModule(ICanWorkModuleInterface* desk) {
    // The any must hold exactly an ICanWorkModuleInterface*, because PlayModule casts to that
    // type; a pointer to a derived class stored as such would read back as null.
    if (Fsm != nullptr) Fsm->SetData(PlayModuleKey, Loomkit::VarObject::Create(std::any(desk)));
}

// The bottle needs the bind's ItemParent to hang from, so without a bind none is taken.
bool HireCharacterEntity::TakeBottle(const ISharmpooProviderInterface& provider) {
    CharacterBind* bind = Bind();
    return bind != nullptr &&
           CarriedBottles::TakeFrom(takeItemList, provider, bind->ItemParent, takeItemMaxCount);
}

void HireCharacterEntity::HandBottleTo(IAddSharmpooInterface& receiver) {
    CarriedBottles::HandLastTo(takeItemList, receiver);
}

void HireCharacterEntity::DropBottles() {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    // A handle can yield null when its bottle is no longer shown; such entries are skipped, and
    // the list is emptied in either case.
    for (const auto& bottle : takeItemList)
        if (SharmpooEntity* shown = bottle.Get(); shown != nullptr && entities != nullptr)
            entities->HideEntity(shown);
    takeItemList.clear();
}

float HireCharacterEntity::WalkSpeed() const {
    const WorldInfo* world = CurrentWorld::Record();
    // Without a world record the speed is 0, unlike the robot, which falls back to a fixed speed.
    return world != nullptr ? world->GetHireSpeed(CarriesSomething()) : 0.f;
}

ConstClassValue::HireType HireCharacterEntity::HireType() const {
    return Data != nullptr ? Data->HireType : ConstClassValue::HireType::Employe;
}

// The bonuses are added to the base of 1, not multiplied with each other: an HR value of 0.5 and
// an active buff ratio of 1 give 2.5, not 3. A missing room, level or buff leaves its share out,
// so the rate starts from 1 at the least known state.
float HireCharacterEntity::WorkRate() const {
    float rate = 1.f;
    const WorldInfo* world = CurrentWorld::Record();
    const HRRoomInfo* room = world != nullptr ? world->HRRoomInfo() : nullptr;
    if (room != nullptr && room->Level_WorkSpeed() != nullptr)
        rate += room->Level_WorkSpeed()->GetGrowUpValue();
    if (m_DataBuff != nullptr && m_DataBuff->CheckActive(GameBuff::BuffType::Auto))
        rate += m_DataBuff->GetBuffRatio(GameBuff::BuffType::Auto);
    return rate;
}

const std::string& HireCharacterEntity::StateName() const { return m_Machine.StateName(); }

void HireCharacterEntity::ShowLevelEffect(float delaySeconds) {
    engine::Transform* effect = CachedTransform()->Find(kLevelEffectName);
    if (effect == nullptr) return;
    engine::GameObject* object = effect->GetGameObject();
    engine::Sequence& play = engine::Tweens::NewSequence();
    // Makes this entity the tween target, which is what lets the Kill calls in OnHide and
    // OnDestroy find the sequence.
    play.SetTarget(this);
    play.AppendInterval(delaySeconds).AppendCallback([object] {
        // Switching off first makes the activation a real change even when the object is still
        // active from an earlier level-up.
        object->SetActive(false);
        object->SetActive(true);
    });
}

// The three setters do nothing when the model has no animator, so callers need no check of their
// own.
void HireCharacterEntity::SetFloat(const char* name, float value) {
    if (m_Animator != nullptr) m_Animator->SetFloat(name, value);
}

void HireCharacterEntity::SetBool(const char* name, bool value) {
    if (m_Animator != nullptr) m_Animator->SetBool(name, value);
}

void HireCharacterEntity::SetInteger(const char* name, int value) {
    if (m_Animator != nullptr) m_Animator->SetInteger(name, value);
}

PathMove::IPathMoveInterface* HireCharacterEntity::PathMover() const { return MoveChildEntity; }

/*
 * Gives one entity the roles that other systems see: a target for pickups, a receiver for station
 * work, the player lookup and a listener for animation events. Its state falls into links found in
 * OnInit, which last across shows, and links such as Data and workModule, which belong to a single
 * show. The raw pointers are not deleted here.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "characters/player/character_bind.h"
#include "engine/animation/animation_event_target.h"
#include "engine/core/object_ref.h"
#include "engine/math/vector2.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "scene/i_pick_up_interface.h"
#include "scene/world_scene_hooks.h"
#include "world/i_receive_tasker_interface.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
}  // namespace engine
namespace GameBuff {
class DataBuff;
}

class CharacterData;
class DataWorld;
class ICanWorkModuleInterface;
class SharmpooEntity;
class TriggerComponent;

// The character the player steers: walks by the joystick vector, works at a station while
// standing still on its work spot, carries up to two shampoo bottles and is where collected
// money flies to.
class ClientCharacterEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<CharacterBind>,
                                    public IPickUpInterface,
                                    public IReceiveTaskerInterface,
                                    public IPlayerLookup,
                                    public engine::AnimationEventTarget {
public:
    static constexpr float kControllerRadius = 1.1f;
    static constexpr float kControllerHeight = 4.f;
    // Applied to the model and not to the entity, so the controller stays at ground level.
    static constexpr float inCarPosY = 1.23f;
    static constexpr float kPickUpHeight = 6.f;
    // The number of slots in CharacterBind::ItemParent limits this too: with a single slot only
    // one bottle fits.
    static constexpr int takeItemMaxCount = 2;
    // Degrees per second: half a turn towards a work stand takes 0.5 s.
    static constexpr float kTurnRate = 360.f;
    // A squared length, which saves the square root: 1e-10 corresponds to a length of 0.00001.
    static constexpr float kStillSqr = 1e-10f;
    // A dance that has not come back to "idle" by then releases the camera anyway.
    static constexpr float kDanceTimeout = 10.f;

    // Kept from OnShow until OnHide or OnDestroy passes it to ReleaseSpawnRecord.
    CharacterData* Data = nullptr;
    engine::CharacterController* controller = nullptr;
    // Null while the player holds no station. UpdateCar reads it too and hides the car while it is
    // set.
    ICanWorkModuleInterface* workModule = nullptr;
    // Carried bottles, the last one handed over next.
    std::vector<LoomkitRuntime::EntityHandle<SharmpooEntity>> takeItemList;
    engine::Animator* m_Animator = nullptr;
    // Seconds spent in the idle state since the last variation; reaching nextidleTime triggers the
    // next one.
    float idleTime = 0.f;
    float nextidleTime = 0.f;

    // The one shown player, or none.
    static ClientCharacterEntity* Current() { return s_Current; }

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Vector3 GetPickToPos(Space space) const override;
    engine::Transform* GetPickTransform() const override;
    // "(x, y, z)" of the character's position, three decimals.
    std::string PositionText() const;

    // Counts handles, so a bottle that was hidden elsewhere still counts until its turn to be
    // handed over.
    bool CarriesSomething() const override { return !takeItemList.empty(); }

    // The player does not react to these calls; it learns that a station has finished by checking
    // WorkType in UpdateWork.
    void ChangeReceiver() override {}
    void CompleteMission(MissionInfo*) override {}
    void FailMission(MissionInfo*) override {}

    void OnModelAnimationEvent(engine::Transform& model, const std::string& name) override;

private:
    static engine::Vector2 PlayerInput();
    static bool IsStill(engine::Vector2 input) { return input.SqrMagnitude() < kStillSqr; }
    bool SpeedBuffActive() const;
    float WorkRatio() const;
    float WalkSpeed() const;
    const std::string& AnimatorState() const;
    void UpdateCar();
    void UpdateIdleVariation(float dt);
    void Walk(engine::Vector2 input, float speed);
    void ForgetWork();
    void UpdateWork(float speed, float dt);
    void SetCarPlaying(bool playing);

    bool TryStartWork(TriggerComponent& trigger);
    bool TryDeliverSharmpoo(TriggerComponent& trigger);
    bool TryPickSharmpoo(TriggerComponent& trigger);
    bool TryOpenAdReward(TriggerComponent& trigger);
    void HandOver(class IAddSharmpooInterface& receiver);

    void OnGameEventFinish(void* sender, class GameEventFinishEventArg& e);
    void StartDance();
    void DrawNextIdleTime();

    void SetFloat(const char* name, float value);
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);

    // Both are looked up in OnInit and may be null. Speed and work ratio then use fixed values,
    // and finished game events are ignored.
    DataWorld* m_DataWorld = nullptr;
    GameBuff::DataBuff* m_DataBuff = nullptr;
    // The last requested state, remembered even when there is no car to animate.
    bool m_CarPlaying = false;

    static ClientCharacterEntity* s_Current;
};

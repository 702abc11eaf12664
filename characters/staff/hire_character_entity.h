#pragma once

#include <any>
#include <vector>

#include "characters/player/character_bind.h"
#include "characters/states/character_fsm.h"
#include "characters/states/i_walking_character.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "world/const_class_value.h"
#include "world/i_receive_tasker_interface.h"

namespace PathMove {
class AStarPathMove;
}
namespace GameBuff {
class DataBuff;
}

class HireCharacterData;
class IAddSharmpooInterface;
class ISharmpooProviderInterface;
class ICanWorkModuleInterface;
class MissionInfo;
class SharmpooEntity;

// A hired staff member. Employees take work orders off the world's task board, walk to the
// station's work stand and work there until the station ends the order or the player takes it
// over; they never pick up money.
class HireCharacterEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<CharacterBind>,
                                  public IReceiveTaskerInterface,
                                  public CharacterStates::IWalkingCharacter {
public:
    static constexpr int takeItemMaxCount = 2;
    static constexpr const char* PlayModuleKey = "PlayModule";

    // Numbers the machines of all staff ever initialised ("HireCharacterFsm_{0}").
    static inline int fsmIndex = 0;

    HireCharacterData* Data = nullptr;
    PathMove::AStarPathMove* MoveChildEntity = nullptr;
    Loomkit::IFsm<HireCharacterEntity>* Fsm = nullptr;
    int fsmSortID = 0;
    // Carried bottles, the last one handed over first.
    std::vector<LoomkitRuntime::EntityHandle<SharmpooEntity>> takeItemList;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // Task receiver: the order is gone; the current state notices on its next update.
    void ChangeReceiver() override { DropMission(); }
    void CompleteMission(MissionInfo*) override { DropMission(); }
    void FailMission(MissionInfo*) override { DropMission(); }

    // The order taken, or none.
    MissionInfo* ReceivedMission() const;
    void KeepMission(MissionInfo* mission);
    void DropMission();
    // The cashier's desk, or none.
    ICanWorkModuleInterface* PlayModule() const;
    void KeepPlayModule(ICanWorkModuleInterface* desk);

    ConstClassValue::HireType HireType() const;
    bool CarriesSomething() const { return !takeItemList.empty(); }
    int CarriedCount() const { return static_cast<int>(takeItemList.size()); }
    // A bottle from the shelf into the next free carry slot; false when none was taken.
    bool TakeBottle(const ISharmpooProviderInterface& provider);
    // The last bottle carried goes to the washing station or the trash can.
    void HandBottleTo(IAddSharmpooInterface& receiver);
    // The carried bottles are gone (hidden), for a world without a trash can.
    void DropBottles();
    // The world's staff walk speed, slower while carrying.
    float WalkSpeed() const;
    // Work seconds done per second: 1 + the HR work-speed value + the auto-work buff ratio.
    float WorkRate() const;
    // The current state's class name, empty without a machine.
    const std::string& StateName() const;

    // The level-up effect, after delaySeconds.
    void ShowLevelEffect(float delaySeconds);

    void SetFloat(const char* name, float value);
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);

    PathMove::IPathMoveInterface* PathMover() const override;
    engine::Animator* CharacterAnimator() const override { return m_Animator; }
    engine::AnimationEventRelay* AnimationRelay() const override { return m_Relay; }

private:
    void BuildFsm();
    void ReleaseShowing();

    engine::Animator* m_Animator = nullptr;
    engine::AnimationEventRelay* m_Relay = nullptr;
    GameBuff::DataBuff* m_DataBuff = nullptr;
    CharacterStates::CharacterFsm<HireCharacterEntity> m_Machine;
};

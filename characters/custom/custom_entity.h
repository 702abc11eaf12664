#pragma once

#include <any>
#include <string>

#include "characters/player/character_bind.h"
#include "characters/states/character_fsm.h"
#include "characters/states/i_walking_character.h"
#include "engine/math/vector3.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/i_customer_interface.h"
#include "world/const_class_value.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine
namespace Loomkit {
class GameEventArgs;
}
namespace PathMove {
class AStarPathMove;
}

class CustomBind;
class CustomData;
class CustomTipUibind;
class WorldEntity;

// A client of the salon. Shown by a spawner (or the quarrel spot) with a CustomData that fixes
// its kind; its state machine walks it through the salon: queue, station after station, the
// cashier desk, the door. Stations, queues and the desk decide when work is done; the customer
// reports arrival and departure and moves on when told its work is finished.
class CustomEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<CharacterBind>,
                           public ICustomerInterface,
                           public ICanLineInterface,
                           public ICustomKindInterface,
                           public CharacterStates::IWalkingCharacter {
public:
    // Where the money it pays appears, above its position.
    static constexpr float MoneySpawnHeight = 6.f;
    static constexpr float IdleInterval = 5.f;
    static constexpr float IdleSpread = 2.f;
    static constexpr int IdleVariants = 4;
    static constexpr float FacePopTime = 0.4f;

    // Numbers the machines of all customers ever initialised ("CustomerFsm_{0}").
    static inline int fsmIndex = 0;
    // Told of every state a customer enters (full class name), for tools that trace routes.
    static inline void (*StateEntered)(const CustomEntity& customer,
                                       const std::string& state) = nullptr;

    CustomData* Data = nullptr;
    CustomBind* customBind = nullptr;
    CustomTipUibind* tipBind = nullptr;
    PathMove::AStarPathMove* MoveChildEntity = nullptr;
    Loomkit::IFsm<CustomEntity>* Fsm = nullptr;
    engine::Animator* m_Animator = nullptr;
    int fsmSortID = 0;
    float idleTime = 0.f;
    float nextidleTime = 0.f;
    // Which uncut hairstyle this customer wears.
    int beforeCutIndex = 0;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy() override;

    // Queue member: those behind may move up unless it is being quarrelled with.
    bool CanGo() const override;
    // Served: the state waiting for the work moves on on its next frame.
    void WorkFinish() override;
    engine::Vector3 GetMoneySpawnPos() const override;
    ConstClassValue::CustomerType GetCustomType() const override;
    bool IsLeaving() const override;
    bool IsQuarel() const;
    // It stands at the front of the cashier queue, paying.
    bool IsPaying() const override;

    template <class TState>
    bool InState() const {
        return Fsm != nullptr && Fsm->CurrentState() != nullptr &&
               dynamic_cast<const TState*>(Fsm->CurrentState()) != nullptr;
    }
    // The current state's class name, empty while the customer has no machine.
    const std::string& StateName() const;

    // Hairstyles and face.
    void ShowCutBeforeHair();
    void ShowWashHair();
    void ShowCutAfterHair();
    void ShowMaskInfo();
    void ShowOpenEyes();
    void ShowSleepProgress(float progress);

    // The tip bubble.
    void ShowWorkUI(bool shown);
    // Only the washing tip, the mask tip or neither shows besides the bubble.
    void ShowTip(bool washTip, bool maskTip);
    void ShowFace(float duration, engine::GameObject* face);
    void ShowAngryFace();
    void HideAngryFace();
    void KillFace();
    engine::GameObject* RandomFace(const std::vector<engine::GameObject*>& faces) const;
    void ShowEffect(engine::GameObject* effect, bool shown);

    // Tweens of the customer's own transform; "then teleport" puts the mover where the tween
    // left the customer so that walking resumes from there.
    engine::Tween& TurnTo(engine::Vector3 eulerAngles, float duration);
    engine::Tween& MoveTo(engine::Vector3 position, float duration);
    void MoveToThenTeleport(engine::Vector3 position, float duration);
    void StopTweens();
    void TeleportHere();

    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);
    void SetTrigger(const char* name);

    WorldEntity* World() const { return m_World; }
    // The tip bubble's scale in the template.
    engine::Vector3 TipScale() const { return m_TipScale; }

    PathMove::IPathMoveInterface* PathMover() const override;
    engine::Animator* CharacterAnimator() const override { return m_Animator; }
    engine::AnimationEventRelay* AnimationRelay() const override { return m_Relay; }

private:
    // Queue changes go to the current state (one subscription a showing, not one a state).
    void OnLineupChange(void* sender, Loomkit::GameEventArgs& e);
    void ResetAnimator();
    void BuildFsm();
    void ReleaseShowing();
    void UpdateIdleVariation(float dt);
    void DrawNextIdleTime();

    engine::AnimationEventRelay* m_Relay = nullptr;
    WorldEntity* m_World = nullptr;
    CharacterStates::CharacterFsm<CustomEntity> m_Machine;
    engine::Vector3 m_TipScale = engine::Vector3::one();
};

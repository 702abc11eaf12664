#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_behaviour.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {

class AnimationEventListener;
class Transform;

// Plays an animator controller on its object: parameters, one current state and at most one
// transition, poses on the child nodes and events to the AnimationEventListener behaviours of
// its object. All enabled animators are stepped in the Animators phase on scaled time.
class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    // Resets parameters to their defaults and enters the default state.
    void Controller(std::shared_ptr<const AnimatorController> controller);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    bool IsInTransition() const { return m_Transition >= 0; }
    // Empty when there is no controller (next: when not in a transition).
    const std::string& CurrentStateName() const;
    const std::string& NextStateName() const;
    bool IsCurrentState(std::string_view name) const { return CurrentStateName() == name; }
    // Loops played in the current state: 0..1 in the first loop, 1..2 in the second, ...
    float NormalizedTime() const { return m_Current.normalized; }
    float NextNormalizedTime() const { return m_Next.normalized; }
    // Jumps to a state at once, leaving any transition.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    float Speed() const { return m_Speed; }
    void Speed(float speed) { m_Speed = speed; }

    // Advances by deltaTime seconds (the Animators phase does this for every enabled animator).
    void Step(float deltaTime);
    static void UpdateAll(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        float normalized = 0.0f;
        float previous = -1e-6f;
    };
    int Parameter(std::string_view name) const;
    bool Passes(const AnimatorController::Condition& condition) const;
    bool CanTake(const AnimatorController::Transition& t, const Playing& from) const;
    // Starts the first transition that may be taken; false when the animator went away meanwhile.
    bool TryTransitions();
    bool Begin(int transition);
    void Enter(Playing& playing, int state, float normalized);
    void Advance(Playing& playing, float deltaTime);
    void FireEvents(const Playing& playing);
    void Pose();
    void ApplyState(const Playing& playing, float weight);
    Transform* Bound(int clip, int curve);
    static void EnsureHooked();
    enum class Notice { Enter, Update, Exit };
    void CreateBehaviours();
    // Tells the state's behaviours; false when the animator was destroyed or given another
    // controller meanwhile (the caller stops).
    bool Notify(Notice notice, int state);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;
    Playing m_Current;
    Playing m_Next;
    int m_Transition = -1;
    float m_TransitionTime = 0.0f;
    float m_Speed = 1.0f;
    std::vector<std::vector<ObjectRef<Transform>>>
        m_Bindings;  // per clip, per curve; resolved on first use
    std::vector<std::vector<bool>> m_BindingsResolved;
    std::vector<AnimationEventListener*> m_Listeners;
    mutable std::vector<std::string> m_Missing;  // unknown parameter names already reported
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>>
        m_StateBehaviours;   // per state
    bool m_Entered = false;  // the first state's behaviours have been told

    static std::vector<Animator*> s_Playing;
};

}  // namespace engine

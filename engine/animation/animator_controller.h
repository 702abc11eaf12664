#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_state_fields.h"

namespace engine {

// An animator state machine read from a JSON asset (assets/Animators/<name>.json):
//   { "parameters": [ {"name": "Speed", "type": "float|int|bool|trigger", "default": 0} ],
//     "defaultState": "idle",
//     "states": [ {"name": "idle", "clip": "idle", "speed": 1} ],
//     "anyStateTransitions": [ <transition without "from"> ],
//     "transitions": [ {"from": "idle", "to": "walk", "duration": 0.1, "hasExitTime": false,
//                       "exitTime": 0.9, "offset": 0, "canTransitionToSelf": false,
//                       "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.1}
//                       ]} ],
//     "clips": [ {"name": "idle", "length": 1, "loop": true,
//                 "curves": [ {"path": "Body/Head", "property":
//                 "localPosition|localRotation|localScale",
//                              "keys": [ {"time": 0, "value": [0, 1, 0]} ]} ],
//                 "events": [ {"time": 0.5, "name": "StartSit"} ]} ] }
// Condition modes: greater, less, equals, notEqual, true, false (bools and triggers), trigger.
// Rotation keys are Euler angles in degrees. Durations are seconds; exit times are normalized.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { Greater, Less, Equals, NotEqual, True, False };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue;
    };
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: from any state
        int to;
        float duration;
        bool hasExitTime;
        float exitTime;
        float offset;
        bool canTransitionToSelf;
        std::vector<Condition> conditions;
    };
    struct BehaviourSpec {
        std::string type;  // registered AnimatorStateBehaviour class
        AnimatorStateFields fields;
    };
    struct State {
        std::string name;
        int clip;  // -1: no motion
        float speed;
        std::vector<int> transitions;  // indices into Transitions(), in asset order
        std::vector<BehaviourSpec> behaviours;
    };

    // Throws std::runtime_error naming source, the place in the document and what was expected.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json,
                                                           const std::string& source);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
    // From the assets folder by resource path ("Animators/Customer"); loaded once. Throws
    // std::runtime_error when there is no such asset or it is malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

    const std::string& Source() const { return m_Source; }
    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    const std::vector<State>& States() const { return m_States; }
    const std::vector<Transition>& Transitions() const { return m_Transitions; }
    const std::vector<int>& AnyStateTransitions() const { return m_AnyState; }
    const std::vector<AnimationClip>& Clips() const { return m_Clips; }
    int DefaultState() const { return m_DefaultState; }
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    friend struct AnimatorControllerReader;
    std::string m_Source;
    std::vector<Parameter> m_Parameters;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    std::vector<int> m_AnyState;
    std::vector<AnimationClip> m_Clips;
    int m_DefaultState = 0;
};

}  // namespace engine

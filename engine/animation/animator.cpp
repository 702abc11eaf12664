/*
 * Runs a state machine over key-framed clips and poses the nodes below its object. A step moves
 * clip time forward, fires the clip events passed on the way, finishes or starts a transition,
 * tells the state behaviours and writes the pose last. States, clips, parameters and transitions
 * are addressed by their index in the shared, read-only controller, and the per-animator vectors
 * run parallel to its lists. Events and behaviours call outside code that may destroy this
 * animator or swap its controller, so helpers return false, and Step checks again, before going
 * on.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_event_listener.h"
#include "engine/app/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/time/time.h"

namespace engine {

std::vector<Animator*> Animator::s_Playing;

namespace {
// Gives the name getters something that outlives the call, since they return a reference.
const std::string kNoState;
using ParameterType = AnimatorController::ParameterType;
}  // namespace

// The copy shares the controller and carries on from the same states and clip times. Its bindings
// start unresolved, because the source's refer to the source's nodes, and it is not in s_Playing
// until OnEnable adds it.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      m_Controller(other.m_Controller),
      m_Values(other.m_Values),
      m_Current(other.m_Current),
      m_Next(other.m_Next),
      m_Transition(other.m_Transition),
      m_TransitionTime(other.m_TransitionTime),
      m_Speed(other.m_Speed) {
    if (!m_Controller) return;
    m_Bindings.resize(m_Controller->Clips().size());
    m_BindingsResolved.resize(m_Controller->Clips().size());
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        m_Bindings[i].resize(m_Controller->Clips()[i].curves.size());
        m_BindingsResolved[i].assign(m_Controller->Clips()[i].curves.size(), false);
    }
    CreateBehaviours();
}

// Makes one list per state, empty ones included, so a state index also indexes m_StateBehaviours.
// Clearing m_Entered puts off the Enter notice to the next Step.
void Animator::CreateBehaviours() {
    m_StateBehaviours.clear();
    m_Entered = false;
    if (!m_Controller) return;
    for (const auto& state : m_Controller->States()) {
        auto& list = m_StateBehaviours.emplace_back();
        for (const auto& spec : state.behaviours) {
            std::unique_ptr<AnimatorStateBehaviour> behaviour;
            // A type that cannot be made is reported with its controller and state; errors thrown
            // by Read below pass through as they are.
            try {
                behaviour = TypeRegistry::Create<AnimatorStateBehaviour>(spec.type);
            } catch (const std::invalid_argument& e) {
                throw std::runtime_error(m_Controller->Source() + ": state '" + state.name +
                                         "': behaviour '" + spec.type +
                                         "' cannot be made: " + e.what());
            }
            behaviour->Read(spec.fields);
            list.push_back(std::move(behaviour));
        }
    }
}

bool Animator::Notify(Notice notice, int state) {
    // An index of -1, as Play passes when no transition runs, counts as success with nobody to
    // tell.
    if (state < 0 || static_cast<std::size_t>(state) >= m_StateBehaviours.size()) return true;
    const int id = GetInstanceID();
    const AnimatorController* controller = m_Controller.get();
    for (std::size_t i = 0; i < m_StateBehaviours[static_cast<std::size_t>(state)].size(); ++i) {
        AnimatorStateBehaviour& b = *m_StateBehaviours[static_cast<std::size_t>(state)][i];
        switch (notice) {
            case Notice::Enter:
                b.OnStateEnter(*this);
                break;
            case Notice::Update:
                b.OnStateUpdate(*this);
                break;
            case Notice::Exit:
                b.OnStateExit(*this);
                break;
        }
        // The id was taken before the callback, and IsAlive comes first so that m_Controller is
        // not read from a destroyed animator.
        if (!Object::IsAlive(this, id) || m_Controller.get() != controller) return false;
    }
    return true;
}

// Leaves s_Playing here too, so UpdateAll cannot meet a dead pointer if OnDisable did not run.
Animator::~Animator() {
    s_Playing.erase(std::remove(s_Playing.begin(), s_Playing.end(), this), s_Playing.end());
}

// Asks the frame loop instead of keeping a flag, so one callback serves all animators and is put
// back if its registration is gone.
void Animator::EnsureHooked() {
    if (!FrameLoop::IsRegistered(FramePhase::Animators, "animators"))
        FrameLoop::Register(FramePhase::Animators, "animators",
                            [] { UpdateAll(Time::DeltaTime()); });
}

void Animator::OnEnable() {
    EnsureHooked();
    // A second entry would step the animator twice per frame.
    if (std::find(s_Playing.begin(), s_Playing.end(), this) == s_Playing.end())
        s_Playing.push_back(this);
}

void Animator::OnDisable() {
    s_Playing.erase(std::remove(s_Playing.begin(), s_Playing.end(), this), s_Playing.end());
}

void Animator::UpdateAll(float deltaTime) {
    // Events may enable or disable animators: walk a stable count by index.
    const std::size_t count = s_Playing.size();
    // The size is tested again because callbacks can shrink the list below the count.
    for (std::size_t i = 0; i < count && i < s_Playing.size(); ++i) s_Playing[i]->Step(deltaTime);
}

// Parameter values, bindings and state are rebuilt, since old indices mean nothing in the new
// lists. Null leaves the animator idle: Step returns while there is no controller.
void Animator::Controller(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    m_Bindings.clear();
    m_BindingsResolved.clear();
    m_Transition = -1;
    m_Current = {};
    m_Next = {};
    if (!m_Controller) return;
    // Values keep the order of Parameters(), so the index from FindParameter fits both. Triggers
    // start unset whatever their default says.
    for (const auto& p : m_Controller->Parameters())
        m_Values.push_back(p.type == ParameterType::Trigger ? 0.0f : p.defaultValue);
    const std::size_t clips = m_Controller->Clips().size();
    m_Bindings.resize(clips);
    m_BindingsResolved.resize(clips);
    for (std::size_t i = 0; i < clips; ++i) {
        m_Bindings[i].resize(m_Controller->Clips()[i].curves.size());
        m_BindingsResolved[i].assign(m_Controller->Clips()[i].curves.size(), false);
    }
    CreateBehaviours();
    Enter(m_Current, m_Controller->DefaultState(), 0.0f);
}

// Gives -1 for an unknown name, on which setters do nothing and getters return 0. m_Missing limits
// the warning to once per name, even if the name is asked for every frame.
int Animator::Parameter(std::string_view name) const {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0 && std::find(m_Missing.begin(), m_Missing.end(), name) == m_Missing.end()) {
        m_Missing.emplace_back(name);
        Logger::Warning("Animator on '" +
                        (GetGameObject() ? GetGameObject()->Name() : std::string()) +
                        "': parameter '" + std::string(name) + "' does not exist");
    }
    return index;
}

// Every kind of parameter is kept as a float, and the declared type is not checked.
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name); i >= 0) m_Values[static_cast<std::size_t>(i)] = value;
}

// Whole numbers stay exact up to 16777216 in size, the limit of a 32-bit float.
void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

// Stays set over later steps until a transition with a condition on it begins or ResetTrigger
// clears it.
void Animator::SetTrigger(std::string_view name) { SetFloat(name, 1.0f); }

void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0.0f); }

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name);
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)] : 0.0f;
}

// Rounds to the nearest whole number, so 2.6 reads as 3.
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

const std::string& Animator::CurrentStateName() const {
    if (!m_Controller || m_Current.state < 0) return kNoState;
    return m_Controller->States()[static_cast<std::size_t>(m_Current.state)].name;
}

const std::string& Animator::NextStateName() const {
    if (!m_Controller || m_Transition < 0) return kNoState;
    return m_Controller->States()[static_cast<std::size_t>(m_Next.state)].name;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!m_Controller) return;
    const int index = m_Controller->FindState(state);
    if (index < 0) {
        Logger::Warning("Animator.Play: state '" + std::string(state) + "' does not exist in " +
                        m_Controller->Source());
        return;
    }
    // The states being left are saved first because Enter overwrites m_Current. Their behaviours
    // hear Exit after the switch, so CurrentStateName already gives the new state there.
    const int current = m_Current.state;
    const int next = m_Transition >= 0 ? m_Next.state : -1;
    m_Transition = -1;
    Enter(m_Current, index, normalizedTime);
    if (!Notify(Notice::Exit, current) || !Notify(Notice::Exit, next)) return;
    // Keeps the next Step from telling the new state Enter a second time.
    m_Entered = true;
    if (!Notify(Notice::Enter, index)) return;
    // Shows the new state now instead of at the next Step.
    Pose();
}

void Animator::Enter(Playing& playing, int state, float normalized) {
    playing.state = state;
    playing.normalized = normalized;
    playing.previous = normalized - 1e-6f;  // events at the very start fire on the first step
}

bool Animator::Passes(const AnimatorController::Condition& c) const {
    const float v = m_Values[static_cast<std::size_t>(c.parameter)];
    using Mode = AnimatorController::ConditionMode;
    switch (c.mode) {
        case Mode::Greater:
            return v > c.threshold;
        case Mode::Less:
            return v < c.threshold;
        case Mode::Equals:
            return v == c.threshold;
        case Mode::NotEqual:
            return v != c.threshold;
        case Mode::True:
            return v != 0.0f;
        case Mode::False:
            return v == 0.0f;
    }
    return false;
}

bool Animator::CanTake(const AnimatorController::Transition& t, const Playing& from) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target again and again.
    if (t.from < 0 && t.to == from.state && !t.canTransitionToSelf) return false;
    if (t.hasExitTime) {
        const float now = from.normalized;
        if (now < t.exitTime) return false;
        // Below one loop, the exit time comes round again in every loop.
        if (t.exitTime < 1.0f) {
            // With exitTime 0.75, a step from 1.1 to 1.2 fails, as the fraction is 0.2. A step
            // from 0.7 to 1.05 passes, because it went past 0.75 before crossing into the next
            // loop.
            const float fraction = now - std::floor(now);
            const bool crossedLoop = std::floor(now) > std::floor(from.previous);
            if (fraction < t.exitTime && !crossedLoop) return false;
        }
    }
    // Conditions are joined by "and", and come on top of the exit time.
    for (const auto& c : t.conditions)
        if (!Passes(c)) return false;
    return true;
}

// Transitions from any state are tried before the state's own, each group in document order, and
// the first that can be taken wins.
bool Animator::TryTransitions() {
    const auto& transitions = m_Controller->Transitions();
    for (int index : m_Controller->AnyStateTransitions())
        if (CanTake(transitions[static_cast<std::size_t>(index)], m_Current)) return Begin(index);
    for (int index : m_Controller->States()[static_cast<std::size_t>(m_Current.state)].transitions)
        if (CanTake(transitions[static_cast<std::size_t>(index)], m_Current)) return Begin(index);
    return true;
}

bool Animator::Begin(int index) {
    const auto& t = m_Controller->Transitions()[static_cast<std::size_t>(index)];
    // A trigger is used up by the transition that tested it.
    for (const auto& c : t.conditions)
        if (m_Controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
            ParameterType::Trigger)
            m_Values[static_cast<std::size_t>(c.parameter)] = 0.0f;
    const int to = t.to;
    // A cut replaces the current state at once. A running transition therefore has a duration
    // above 0, and Pose can divide by it.
    if (t.duration <= 0.0f) {
        const int from = m_Current.state;
        m_Transition = -1;
        Enter(m_Current, to, t.offset);
        return Notify(Notice::Exit, from) && Notify(Notice::Enter, to);
    }
    // Both states play from here on; the old one hears Exit when Step completes the transition or
    // Play breaks it off.
    m_Transition = index;
    m_TransitionTime = 0.0f;
    Enter(m_Next, to, t.offset);
    return Notify(Notice::Enter, to);
}

// Counts time in loops, not seconds: 0.5 s of a 2 s clip at speed 1 adds 0.25. The old value stays
// in previous as the start of the step for FireEvents and CanTake.
void Animator::Advance(Playing& playing, float deltaTime) {
    const auto& state = m_Controller->States()[static_cast<std::size_t>(playing.state)];
    playing.previous = playing.normalized;
    // Without a clip one loop counts as one second, so exit times still work.
    if (state.clip < 0) {
        playing.normalized += deltaTime * state.speed;
        return;
    }
    const auto& clip = m_Controller->Clips()[static_cast<std::size_t>(state.clip)];
    playing.normalized += deltaTime * state.speed / clip.length;
}

void Animator::FireEvents(const Playing& playing) {
    const auto& state = m_Controller->States()[static_cast<std::size_t>(playing.state)];
    if (state.clip < 0) return;
    const auto& clip = m_Controller->Clips()[static_cast<std::size_t>(state.clip)];
    // Time that stood still or ran backwards fires nothing.
    if (clip.events.empty() || playing.normalized <= playing.previous) return;
    GameObject* object = GetGameObject();
    if (!object) return;
    m_Listeners.clear();
    object->GetComponents(m_Listeners);
    if (m_Listeners.empty()) return;
    const int id = GetInstanceID();
    for (const auto& e : clip.events) {
        // The event's time in loops. At 0.25, a step from 0.2 to 2.3 starts with k = 0 and fires
        // at 0.25, 1.25 and 2.25.
        const float at = e.time / clip.length;
        // Every loop crossing of the event's time since the last step.
        float k = std::floor(playing.previous - at) + 1.0f;
        // The guard looks at no more than eight loops per event in one step, which bounds the work
        // when time jumps far.
        for (int guard = 0; guard < 8 && k + at <= playing.normalized; ++guard, k += 1.0f) {
            // A clip that does not loop fires in its first pass only, though normalized keeps
            // growing.
            if (!clip.loop && k > 0.0f) break;
            // Catches rounding in the floor above, so an event exactly at the end of the last step
            // is not fired twice.
            if (k + at <= playing.previous) continue;
            for (AnimationEventListener* listener : m_Listeners) {
                listener->OnAnimationEvent(*this, e.name);
                // A listener may destroy the animator, and m_Listeners goes with it.
                if (!Object::IsAlive(this, id)) return;
            }
        }
    }
}

// Searches for a node once. The flag is kept apart from the reference because a null reference
// cannot tell a node not yet looked for from one not found, so a missing node is logged once and
// not searched again.
Transform* Animator::Bound(int clip, int curve) {
    const auto c = static_cast<std::size_t>(clip), k = static_cast<std::size_t>(curve);
    if (!m_BindingsResolved[c][k]) {
        m_BindingsResolved[c][k] = true;
        const std::string& path = m_Controller->Clips()[c].curves[k].path;
        Transform* found = path.empty() ? GetTransform() : GetTransform()->Find(path);
        if (!found)
            Logger::Warning("Animator on '" + GetGameObject()->Name() + "': no node '" + path +
                            "' for clip '" + m_Controller->Clips()[c].name + "'");
        m_Bindings[c][k] = found;
    }
    return m_Bindings[c][k].Get();
}

void Animator::ApplyState(const Playing& playing, float weight) {
    const auto& state = m_Controller->States()[static_cast<std::size_t>(playing.state)];
    if (state.clip < 0) return;
    const auto& clip = m_Controller->Clips()[static_cast<std::size_t>(state.clip)];
    float loops = playing.normalized;
    // Looped time keeps only its fraction, so 2.25 loops of a 2 s clip sample 0.5 s. Otherwise the
    // clip holds its last pose.
    if (clip.loop)
        loops -= std::floor(loops);
    else
        loops = std::clamp(loops, 0.0f, 1.0f);
    const float time = loops * clip.length;
    for (std::size_t k = 0; k < clip.curves.size(); ++k)
        if (Transform* t = Bound(state.clip, static_cast<int>(k)))
            AnimationClip::Apply(clip.curves[k], time, *t, weight);
}

void Animator::Pose() {
    // The current state goes first at full weight, as the base for the next one: 0.1 s into a 0.4
    // s transition, the next state counts for a quarter.
    ApplyState(m_Current, 1.0f);
    if (m_Transition >= 0) {
        const float duration =
            m_Controller->Transitions()[static_cast<std::size_t>(m_Transition)].duration;
        ApplyState(m_Next, std::clamp(m_TransitionTime / duration, 0.0f, 1.0f));
    }
}

void Animator::Step(float deltaTime) {
    if (!m_Controller || m_Current.state < 0) return;
    // Controller and the copy constructor set a state without telling its behaviours; that is made
    // up for here.
    if (!m_Entered) {
        m_Entered = true;
        if (!Notify(Notice::Enter, m_Current.state)) return;
    }
    const int id = GetInstanceID();
    // The speed also scales transition time, so at 0 a cross-fade stands still.
    const float dt = deltaTime * m_Speed;
    Advance(m_Current, dt);
    if (m_Transition >= 0) {
        Advance(m_Next, dt);
        m_TransitionTime += dt;
    }
    FireEvents(m_Current);
    if (!Object::IsAlive(this, id) || !m_Controller) return;
    // Read again after the events: a listener that called Play or set a controller has ended the
    // transition.
    if (m_Transition >= 0) {
        FireEvents(m_Next);
        if (!Object::IsAlive(this, id) || !m_Controller) return;
        const float duration =
            m_Controller->Transitions()[static_cast<std::size_t>(m_Transition)].duration;
        if (m_TransitionTime >= duration) {
            const int left = m_Current.state;
            // The next state keeps its clip time and goes on without a jump. Its Enter notice went
            // out in Begin, so only the Exit of the old state is left.
            m_Current = m_Next;
            m_Transition = -1;
            if (!Notify(Notice::Exit, left)) return;
        }
    }
    // A running transition is not interrupted here, but one that just ended lets another begin in
    // the same step.
    if (m_Transition < 0 && !TryTransitions()) return;
    if (!Notify(Notice::Update, m_Current.state)) return;
    if (m_Transition >= 0 && !Notify(Notice::Update, m_Next.state)) return;
    // Comes last so that the pose shows state changes made by the callbacks above.
    Pose();
}

}  // namespace engine

/*
 * Turns changes of a behaviour's state into lifecycle callbacks. Refresh compares the wanted state
 * with m_Live and acts on a difference, while Start waits in BehaviourRunner's queue until
 * RunStart. Routines and delayed calls go to RoutineScheduler with this behaviour as owner.
 */
#include "engine/core/behaviour.h"

#include "engine/core/behaviour_runner.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

// Lifecycle flags are not copied, so a clone gets its own Awake and Start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

Behaviour::~Behaviour() {
    BehaviourRunner::Remove(this);
    RoutineScheduler::StopAll(*this);
    RoutineScheduler::CancelInvokes(*this);
}

void Behaviour::Enabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    ++s_EnabledVersion;
    Refresh();
}

void Behaviour::Refresh() {
    GameObject* owner = GetGameObject();
    const bool active = owner != nullptr && owner->ActiveInHierarchy() && !m_Destroying;
    if (active && !m_Awoken) {
        m_Awoken = true;
        Awake();
        // Awake may itself deactivate the object or begin its destruction; OnEnable must not
        // follow then.
        if (!owner->ActiveInHierarchy() || m_Destroying) return;
    }
    const bool live = active && m_Enabled;
    if (live == m_Live) return;
    // Set before the callbacks, so a nested Refresh sees the new state and does not repeat them.
    m_Live = live;
    if (live) {
        if (!m_Started) BehaviourRunner::QueueStart(this);
        OnEnable();
    } else {
        OnDisable();
        RoutineScheduler::StopAll(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

void Behaviour::Invoke(std::function<void()> call, float delay) {
    RoutineScheduler::Invoke(*this, std::move(call), delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::function<void()> call, float delay, float repeatRate) {
    RoutineScheduler::Invoke(*this, std::move(call), delay, repeatRate);
}

void Behaviour::CancelInvoke() { RoutineScheduler::CancelInvokes(*this); }

bool Behaviour::IsInvoking() const { return RoutineScheduler::IsInvoking(*this); }

void Behaviour::RunStart() {
    m_StartQueued = false;
    // A behaviour switched off while queued is skipped with m_Started still false, so going live
    // again queues it anew.
    if (m_Started || !m_Live) return;
    m_Started = true;
    Start();
}

}  // namespace engine

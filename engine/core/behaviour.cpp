#include "engine/core/behaviour.h"

#include "engine/core/behaviour_runner.h"
#include "engine/core/game_object.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

Behaviour::~Behaviour() { BehaviourRunner::Remove(this); }

void Behaviour::Enabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    Refresh();
}

void Behaviour::Refresh() {
    GameObject* owner = GetGameObject();
    const bool active = owner != nullptr && owner->ActiveInHierarchy() && !m_Destroying;
    if (active && !m_Awoken) {
        m_Awoken = true;
        Awake();
        if (!owner->ActiveInHierarchy() || m_Destroying) return;
    }
    const bool live = active && m_Enabled;
    if (live == m_Live) return;
    m_Live = live;
    if (live) {
        if (!m_Started) BehaviourRunner::QueueStart(this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Behaviour::RunStart() {
    m_StartQueued = false;
    if (m_Started || !m_Live) return;
    m_Started = true;
    Start();
}

}  // namespace engine

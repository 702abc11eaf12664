#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

#include <cstdint>
#include <functional>

namespace engine {

class Collider;

// A component with lifecycle callbacks. Awake runs once when its object first becomes active
// in the hierarchy; OnEnable/OnDisable whenever it starts/stops being enabled and active;
// Start once before its first Update; Update and LateUpdate every frame while enabled and
// active, in creation order; OnDestroy when destroyed after having been awake.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return m_Enabled; }
    void Enabled(bool enabled);
    // Changes whenever any behaviour is switched on or off.
    static std::uint64_t EnabledVersion() { return s_EnabledVersion; }
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_Live; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override these is left out of the frame's passes once the base
    // has been reached (an override must not call them).
    virtual void Update() { m_UpdateUnused = true; }
    virtual void LateUpdate() { m_LateUpdateUnused = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Routines run while this behaviour is enabled and active; disabling or destroying it
    // ends them. Starting one on an inactive behaviour logs an error and returns no handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls call after delay seconds of scaled time (then every repeatRate seconds when above
    // 0) until cancelled or this behaviour is destroyed.
    void Invoke(std::function<void()> call, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;

    bool HasAwoken() const { return m_Awoken; }
    bool HasStarted() const { return m_Started; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

private:
    friend class GameObject;
    friend class BehaviourRunner;
    friend class ObjectDestroyer;

    // Brings the callbacks in line with the object's state (Awake, OnEnable/OnDisable).
    void Refresh();
    void RunStart();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_Live = false;
    bool m_Destroying = false;
    bool m_UpdateUnused = false;
    bool m_LateUpdateUnused = false;
    int m_UpdateSlot = -1;      // place in the runner's Update pass, -1 when not in it
    int m_LateUpdateSlot = -1;  // place in the runner's LateUpdate pass
    bool m_Registered = false;
    static inline std::uint64_t s_EnabledVersion = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"

namespace engine {
class FieldReader;
}

// A child view of the world entity a trigger can belong to (a station, the HR room, the
// shampoo shelf, the trash can, the quarrel spot). Characters cast it to what they need.
class ITriggerTarget {
public:
    virtual ~ITriggerTarget() = default;
};

// Sits on a trigger collider and names the scene object the trigger belongs to (a station,
// the shampoo shelf, the trash can, an ad-reward pickup); characters read it on contact.
class TriggerComponent final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> SendTarget;

    // The child view answering for the trigger while it is shown; it is asked before the
    // target's behaviours. The view sets itself when shown and takes itself back when cleared.
    ITriggerTarget* SendTargetView() const { return m_SendTargetView; }
    void SendTargetView(ITriggerTarget* view) { m_SendTargetView = view; }
    bool HasTarget() const { return m_SendTargetView != nullptr || SendTarget.Get() != nullptr; }

    // The target view if it is a T, else the first behaviour of the target that is a T; none
    // without a target.
    template <class T>
    T* Target() const {
        if (auto* view = dynamic_cast<T*>(m_SendTargetView)) return view;
        engine::GameObject* target = SendTarget.Get();
        if (target == nullptr) return nullptr;
        for (const auto& component : target->Components())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;
    static void ReadFields(engine::FieldReader& reader, TriggerComponent& component);

private:
    ITriggerTarget* m_SendTargetView = nullptr;
};

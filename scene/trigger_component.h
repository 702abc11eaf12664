#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"

namespace engine {
class FieldReader;
}

// Sits on a trigger collider and names the scene object the trigger belongs to (a station,
// the shampoo shelf, the trash can, an ad-reward pickup); characters read it on contact.
class TriggerComponent final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> SendTarget;

    // The first behaviour of the target that is a T; none without a target.
    template <class T>
    T* Target() const {
        engine::GameObject* target = SendTarget.Get();
        if (target == nullptr) return nullptr;
        for (const auto& component : target->Components())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;
    static void ReadFields(engine::FieldReader& reader, TriggerComponent& component);
};

#pragma once

#include "characters/movement/i_path_move_interface.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"

namespace PathMove {

// A pooled mover of one character's root transform (not owned). Owners create it when their
// character is shown and release it to the reference pool when it is hidden.
class BasePathMove : public IPathMoveInterface, public Loomkit::IReference {
public:
    template <class T>
    static T* Create(engine::Transform* root) {
        T* move = Loomkit::ReferencePool::Acquire<T>();
        move->m_Root = root;
        return move;
    }

    engine::Transform* Root() const { return m_Root.Get(); }
    float Speed() const final { return GetCurrentSpeed(); }

    virtual float GetCurrentSpeed() const = 0;
    void SetDestination(engine::Vector3 endPos, float speed,
                        const std::function<void()>& arriveAction, float distance) override = 0;
    void StopWalk() override = 0;
    void Teleport(engine::Vector3 endPos) override;
    void Clear() override;

private:
    engine::ObjectRef<engine::Transform> m_Root;
};

}  // namespace PathMove

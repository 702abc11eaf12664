/*
 * Looks the holder up again on each show, since a pooled view may drive a different root every
 * time. Bind() is null before the first show and after Clear.
 */
#pragma once

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/entity/entity_child_view.h"

namespace LoomkitRuntime {

// A child view typed by the holder on its Root.
template <class TBind>
class EntityChildViewBindBehaviour : public EntityChildView {
public:
    TBind* Bind() const { return m_BindMonBehaviour; }

    void OnShow(const std::any& userData) override {
        EntityChildView::OnShow(userData);
        // Needs Root to be set before OnShow, as CreateChild does; without a root the holder is
        // null.
        m_BindMonBehaviour =
            Root() != nullptr ? Root()->GetGameObject()->template GetComponent<TBind>() : nullptr;
    }
    void Clear() override {
        EntityChildView::Clear();
        m_BindMonBehaviour = nullptr;
    }

protected:
    TBind* m_BindMonBehaviour = nullptr;
};

}  // namespace LoomkitRuntime

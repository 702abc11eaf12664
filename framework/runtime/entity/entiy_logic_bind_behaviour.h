#pragma once

#include <any>

#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "framework/runtime/entity/child_view_owner.h"
#include "framework/runtime/entity/entity_logic.h"

namespace LoomkitRuntime {

// An entity logic typed by its holder: finds the holder on init, steps its child views
// after itself and releases them when hidden.
template <class TBind>
class EntiyLogicBindBehaviour : public EntityLogic, public ChildViewOwner {
public:
    TBind* Bind() const { return m_BindMonBehaviour; }

    void OnInit(const std::any& userData) override {
        EntityLogic::OnInit(userData);
        m_BindMonBehaviour = GetComponent<TBind>();
        if (m_BindMonBehaviour != nullptr) m_BindMonBehaviour->GetBindInfoByPath();
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        EntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
        UpdateChildViews(elapseSeconds, realElapseSeconds);
    }
    void OnHide(bool isShutdown, const std::any& userData) override {
        EntityLogic::OnHide(isShutdown, userData);
        ReleaseChildViews();
    }
    // The game's end destroys shown entities without hiding them: their views go back too.
    void OnDestroy() override {
        ReleaseChildViews();
        EntityLogic::OnDestroy();
    }

protected:
    EntiyLogicBindBehaviour() = default;
    EntiyLogicBindBehaviour(const EntiyLogicBindBehaviour& other) = default;

    TBind* m_BindMonBehaviour = nullptr;
};

}  // namespace LoomkitRuntime

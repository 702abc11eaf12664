#pragma once

#include <any>
#include <string>

#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/entity/child_view_owner.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_form_logic.h"

namespace LoomkitRuntime {

// A form logic typed by its holder: wires the holder's buttons to OnClick and its close
// buttons to CloseForm on init, steps its child views and releases them on close.
template <class TBind>
class UIFormLogicBindBehaviour : public UIFormLogic, public ChildViewOwner {
public:
    TBind* Bind() const { return m_BindMonBehaviour; }

    void OnInit(const std::any& userData) override {
        UIFormLogic::OnInit(userData);
        m_BindMonBehaviour = GetComponent<TBind>();
        if (m_BindMonBehaviour == nullptr) {
            throw Loomkit::LoomkitException("Bind holder is missing.");
        }
        m_BindMonBehaviour->InitButton();
        m_BindMonBehaviour->GetBindInfoByPath();
        ButtonWiring::WireClicks(
            m_BindMonBehaviour->addBtnListenerList,
            [this](const std::string& name, engine::Button* button) { OnClick(name, button); });
        ButtonWiring::WireCloses(m_BindMonBehaviour->addCloseBtnListenerList,
                                 [this] { CloseForm(); });
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
        UpdateChildViews(elapseSeconds, realElapseSeconds);
    }
    void OnClose() override {
        UIFormLogic::OnClose();
        ReleaseChildViews();
    }
    // The game's end destroys open forms without closing them: their views go back too.
    void OnDestroy() override {
        ReleaseChildViews();
        UIFormLogic::OnDestroy();
    }
    virtual void OnClick(const std::string& name, engine::Button* /*button*/) {
        ButtonWiring::UnhandledClick(name);
    }

protected:
    UIFormLogicBindBehaviour() = default;
    UIFormLogicBindBehaviour(const UIFormLogicBindBehaviour& other) = default;

    TBind* m_BindMonBehaviour = nullptr;
};

}  // namespace LoomkitRuntime

#pragma once

#include <any>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

namespace LoomkitRuntime {

// A bound form that takes a pooled TData from its open user data and releases it on close.
template <class TBind, class TData>
class UIFormLoginBindAndDataBehaviour : public UIFormLogicBindBehaviour<TBind> {
public:
    TData* Data() const { return m_Data; }

    void OnOpen(const std::any& userData) override {
        UIFormLogicBindBehaviour<TBind>::OnOpen(userData);
        TData* given = nullptr;
        if (userData.has_value()) {
            TData* const* data = std::any_cast<TData*>(&userData);
            if (data == nullptr) {
                throw Loomkit::LoomkitException("User data is not a " +
                                                Loomkit::Type::Of<TData>().FullName() + ".");
            }
            given = *data;
        }
        // A re-open replaces the data of the last open, which the form owns.
        if (m_Data != nullptr && m_Data != given) Loomkit::ReferencePool::Release(m_Data);
        m_Data = given;
        if (m_Data == nullptr)
            Log::Warning("type:" + Loomkit::Type::Of<TData>().FullName() + ", Data is invaild.");
    }
    void OnClose() override {
        UIFormLogicBindBehaviour<TBind>::OnClose();
        ReleaseData();
    }
    // A form still open when the game ends is destroyed without closing: its data goes back too.
    void OnDestroy() override {
        ReleaseData();
        UIFormLogicBindBehaviour<TBind>::OnDestroy();
    }

protected:
    UIFormLoginBindAndDataBehaviour() = default;
    UIFormLoginBindAndDataBehaviour(const UIFormLoginBindAndDataBehaviour& other) = default;

private:
    void ReleaseData() {
        if (m_Data == nullptr) return;
        Loomkit::ReferencePool::Release(m_Data);
        m_Data = nullptr;
    }

    TData* m_Data = nullptr;
};

}  // namespace LoomkitRuntime

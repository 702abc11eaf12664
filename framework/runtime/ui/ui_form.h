#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "framework/core/ui/i_ui_form.h"
#include "framework/core/ui/open_anim_type.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace LoomkitRuntime {

class UIComponent;
class UIFormLogic;
class WindowInfo;

// The form behaviour on a form object: forwards the manager's calls to the form's logic
// (logging what the logic throws), keeps the group's backdrop and the world camera in
// line with the open forms, and plays the open and close animations on unscaled time.
class UIForm final : public engine::Behaviour, public Loomkit::IUIForm {
public:
    int SerialId() const override { return m_SerialId; }
    const std::string& UIFormAssetName() const override { return m_UIFormAssetName; }
    void* Handle() const override;
    Loomkit::IUIGroup* UIGroup() const override { return m_UIGroup; }
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    UIFormLogic* Logic() const { return m_UIFormLogic; }
    WindowInfo* GetWindowInfo() const { return windowInfo; }
    engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup; }
    UIComponent* Owner() const { return m_Owner; }
    void Owner(UIComponent* owner) { m_Owner = owner; }

    // userData is the open call's ShowUIInfo.
    void OnInit(int serialId, const std::string& uiFormAssetName, Loomkit::IUIGroup* uiGroup,
                bool isNewInstance, const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnRecycle() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    float initScale = 0.4f;
    bool IsFullScreenUI = false;

private:
    template <class TCall>
    void Guard(const char* step, TCall&& call);
    void ShowingBookkeeping();
    void RemovalBookkeeping();
    void PlaceBackdropBelow(engine::Transform* form);
    void StartOpenAnimation();
    void StartCloseAnimation();
    void OnCloseFormFinish();
    engine::Vector3 EdgeOffset(Loomkit::OpenAnimType type) const;
    engine::Routine Animate(float animTime, std::function<void(float p)> apply, bool finishesClose);

    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    Loomkit::IUIGroup* m_UIGroup = nullptr;
    int m_DepthInUIGroup = 0;
    UIFormLogic* m_UIFormLogic = nullptr;
    UIComponent* m_Owner = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    WindowInfo* windowInfo = nullptr;
    engine::Vector3 initPos;
    std::vector<engine::Vector3> initPositions;
    std::vector<engine::Vector3> initScales;
};

}  // namespace LoomkitRuntime

#pragma once

#include <any>
#include <string>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class CustomLabel;
class DataAdvertising;
class DataWorld;
class WorldInfo;

class UIRobotBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    CustomLabel* lb_AllTime = nullptr;
    CustomLabel* lb_progress = nullptr;
    engine::Image* progress = nullptr;
    engine::GameObject* btn_Free = nullptr;
    engine::GameObject* btn_Ad = nullptr;
};

// The robot dock: how much of the robot's running time is left, and a refill to the full
// time — free the first time in a salon, afterwards for a rewarded ad.
class UIRobot final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIRobotBind> {
public:
    // The robot's full running time in seconds; the entry behaviour sets it from the scene.
    static float& RobotMaxTime();

    void OnOpen(const std::any& userData) override;
    void OnClick(const std::string& name, engine::Button* button) override;

    // "{0}%" and the fill for a remaining time; a negative time shows as none left.
    static float LeftShare(float leftTime, float maxTime);
    static std::string AllTimeText(float maxTime);

private:
    WorldInfo* World() const;
    void ShowInfo();
    void Refill();
    void ShowADFinish();

    Loomkit::ModuleRef<DataAdvertising> m_Ads;
    Loomkit::ModuleRef<DataWorld> m_DataWorld;
};

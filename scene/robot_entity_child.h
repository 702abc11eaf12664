#pragma once

#include <any>

#include "framework/core/data/bindable_property.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"
#include "world/const_class_value.h"
#include "world/i_guide_set_interface.h"

class GameEventInfo;
class WorldInfo;

// The robot dock: hidden until its guide event starts; the player stands on it to fuel the
// cleaning robot. User data: the world record, whose robot time it shows.
class RobotEntityChild final : public ServicePointChild<RobotEntityBind>,
                               public IGuideSetInterface {
public:
    GameEventInfo* RobotGameEventInfo = nullptr;
    Loomkit::BindableProperty<float> ReadyWorkTime;
    Loomkit::BindableProperty<ConstClassValue::ModuleWorkType> WorkType;
    // The robot panel was opened during the current visit.
    bool isOpen = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    void AddOtherGameEvent(GameEventInfo* gameEvent);

    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    void ShowForProgress(int progress);

    WorldInfo* m_World = nullptr;
};

#pragma once

#include "scene/guide_answer.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"
#include "world/i_guide_set_interface.h"

class GameEventInfo;

// The shampoo shelf by the washing row: whoever stands in its area takes bottles, created at
// its spawn point. Answers the guide event "GoGetShampoo".
class SharmpooProvideChild final : public ServicePointChild<SharmpooProvideBind>,
                                   public ISharmpooProviderInterface,
                                   public IGuideSetInterface {
public:
    GameEventInfo* GoSetShampooGameEventInfo = nullptr;

    void Clear() override;

    engine::Transform* SharmpooSpawn() const override;

    // Keeps "GoGetShampoo" and shows its marker while it has not finished.
    void AddOtherGameEvent(GameEventInfo* gameEvent);

    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    GuideAnswer AnswerGuide(GameEventInfo* gameEvent) const;
    engine::Transform* Area() const;
};

#pragma once

#include "scene/i_create_rubbish_interface.h"
#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/cut_hair_info.h"

class RubbishWorkChild;
class WorkFinishEventArg;

// A cutting station: a barber chair before its mirror. Every cut leaves hair on the floor,
// and the station waits until the hair is cleared.
class CutHairEntityChild final : public WorkModuleChild<CutHairBind, CutHairInfo>,
                                 public ICreateRubbishInterface {
public:
    RubbishWorkChild* rubbishWorkChild = nullptr;
    // The unlock point may show (cutting stations 2 and 3 wait for a finished cut).
    bool canUnlock = true;

    int ID() const { return Data != nullptr ? Data->ID() : 0; }

    void OnShow(const std::any& userData) override;
    void Clear() override;
    bool ShowCanUnlock() override;
    bool CanShowLevelUI() override;
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_IsCutHair; }

    float GetClearRubbishTime() override;
    void ClearRubbishOver() override;

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

protected:
    void SetCustomerLeaveState() override;
    void WorkFinish() override;

private:
    void AnswerClearHair(GuideAnswer& answer) const;
    void OnWorkFinishEvent(void* sender, WorkFinishEventArg& e);
};

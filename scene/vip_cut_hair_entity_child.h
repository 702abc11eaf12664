#pragma once

#include "scene/i_create_rubbish_interface.h"
#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/vip_room_info.h"

class RubbishWorkChild;

// The VIP room's chair: one VIP customer at a time, cut by a worker of level 2; its cuts
// leave hair as the cutting stations' do.
class VipCutHairEntityChild final : public WorkModuleChild<VipCutHairBind, VipRoomInfo>,
                                    public ICreateRubbishInterface {
public:
    RubbishWorkChild* rubbishWorkChild = nullptr;

    void OnShow(const std::any& userData) override;
    void Clear() override;
    int WorkLevel() override { return 2; }
    double MoneyValue() const override { return 2.0; }
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_IsCutHair; }

    float GetClearRubbishTime() override;
    void ClearRubbishOver() override;

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

protected:
    void SetCustomerLeaveState() override;
};

#pragma once

#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/mask_info.h"

// A mask station: a bed where the customer lies with a face mask. It leaves no rubbish and
// tells nobody when it finishes.
class MaskEntityChild final : public WorkModuleChild<MaskBind, MaskInfo> {
public:
    int ID() const { return Data != nullptr ? Data->ID() : 0; }
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_IsMask; }

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;
};

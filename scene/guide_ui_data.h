#pragma once

#include "framework/core/pool/i_reference.h"

class GameEventInfo;
class IGuideSetInterface;

// User data of a guide marker: the event it drives and the target that answers for it.
class GuideUIData final : public Loomkit::IReference {
public:
    ::GameEventInfo* GameEventInfo = nullptr;
    IGuideSetInterface* GuideTarget = nullptr;

    static GuideUIData* Create(::GameEventInfo* gameEvent, IGuideSetInterface* target);
    void Clear() override {
        GameEventInfo = nullptr;
        GuideTarget = nullptr;
    }
};

#pragma once

#include "framework/core/pool/i_reference.h"

class GameEventInfo;

// User data of an ad-reward pickup: the guide event whose finish lets it pop up.
class AdRewardData final : public Loomkit::IReference {
public:
    ::GameEventInfo* GameEventInfo = nullptr;

    static AdRewardData* Create(::GameEventInfo* gameEvent);
    void Clear() override { GameEventInfo = nullptr; }
};

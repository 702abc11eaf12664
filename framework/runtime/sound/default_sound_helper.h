#pragma once

#include "framework/runtime/sound/sound_helper_base.h"

namespace LoomkitRuntime {

// Clips are shared assets kept by whoever loaded them, so releasing one only drops the reference.
class DefaultSoundHelper final : public SoundHelperBase {
public:
    void ReleaseSoundAsset(const std::shared_ptr<const void>&) override {}
};

}  // namespace LoomkitRuntime

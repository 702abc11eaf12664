/*
 * Supplies the stock sound group helper, which adds nothing to its base.
 */
#pragma once

#include "framework/runtime/sound/sound_group_helper_base.h"

namespace LoomkitRuntime {

class DefaultSoundGroupHelper final : public SoundGroupHelperBase {};

}  // namespace LoomkitRuntime

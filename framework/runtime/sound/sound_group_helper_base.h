/*
 * Joins engine behaviour and core group interface, so scene components can represent groups.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/sound/i_sound_group_helper.h"

namespace LoomkitRuntime {

class SoundGroupHelperBase : public engine::Behaviour, public Loomkit::ISoundGroupHelper {};

}  // namespace LoomkitRuntime

/*
 * Joins engine behaviour and core sound helper interface in one component.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/sound/i_sound_helper.h"

namespace LoomkitRuntime {

class SoundHelperBase : public engine::Behaviour, public Loomkit::ISoundHelper {};

}  // namespace LoomkitRuntime

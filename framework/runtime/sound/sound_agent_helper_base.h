/*
 * Joins engine behaviour and core agent interface, so scene components can serve as agents.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/sound/i_sound_agent_helper.h"

namespace LoomkitRuntime {

class SoundAgentHelperBase : public engine::Behaviour, public Loomkit::ISoundAgentHelper {};

}  // namespace LoomkitRuntime

#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/setting/i_setting_helper.h"

namespace LoomkitRuntime {

// Base of the setting helpers a setting component can create by class name.
class SettingHelperBase : public engine::Behaviour, public Loomkit::ISettingHelper {};

}  // namespace LoomkitRuntime

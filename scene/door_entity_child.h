#pragma once

#include "scene/base_module_child.h"
#include "scene/station_binds.h"
#include "world/door_info.h"

// The salon's front door: while it is locked the salon is closed to customers.
class DoorEntityChild final : public BaseModuleChild<DoorBind, DoorInfo> {};

#pragma once

#include "scene/service_binds.h"
#include "scene/service_point_child.h"

// The trash can by the washing row, where empty bottles and hair go.
class TrashCanChild final : public ServicePointChild<TrashCanBind> {};

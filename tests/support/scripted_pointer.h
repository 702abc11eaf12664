#pragma once

#include "engine/input/scripted_pointer.h"

namespace testsupport {

using engine::ScriptedPointer;

}  // namespace testsupport

#pragma once

#include "characters/states/character_fsm.h"

namespace CharacterStates {

// The machine a character owns while it is shown (the robot's name for it).
template <class T>
using OwnedFsm = CharacterFsm<T>;

}  // namespace CharacterStates

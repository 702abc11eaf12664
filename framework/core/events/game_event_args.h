#pragma once

#include "framework/core/events/base_event_args.h"

namespace Loomkit {

// Base of every event of the game and the framework. A concrete class has a static
// EventId() (EventIdGenerator::Of<Self>()), returns it from Id(), a static Create(...) that
// takes an instance from the reference pool, and a Clear that drops what it holds.
class GameEventArgs : public BaseEventArgs {};

}  // namespace Loomkit

#pragma once

namespace LoomkitRuntime {

// How a holder wires a button: not at all, to its click handler, or as a close button.
enum class ListenerType { None = 0, Custom = 1, Close = 2 };

}  // namespace LoomkitRuntime

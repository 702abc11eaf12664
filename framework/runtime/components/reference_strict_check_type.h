/*
 * Lists the choices for when the reference pool's strict check is on.
 */
#pragma once

namespace LoomkitRuntime {

enum class ReferenceStrictCheckType {
    AlwaysEnable = 0,
    OnlyEnableWhenDevelopment = 1,
    OnlyEnableInEditor = 2,
    AlwaysDisable = 3,
};

}  // namespace LoomkitRuntime

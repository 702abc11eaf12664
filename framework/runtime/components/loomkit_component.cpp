/*
 * Ties registry membership to the component's lifetime. Both OnDestroy and the destructor leave
 * the registry, so an override that skips the base OnDestroy leaves no dangling entry.
 */
#include "framework/runtime/components/loomkit_component.h"

#include "framework/runtime/components/game_entry.h"

namespace LoomkitRuntime {

LoomkitComponent::~LoomkitComponent() { GameEntry::UnregisterComponent(this); }

void LoomkitComponent::Awake() { GameEntry::RegisterComponent(this); }

void LoomkitComponent::OnDestroy() { GameEntry::UnregisterComponent(this); }

}  // namespace LoomkitRuntime

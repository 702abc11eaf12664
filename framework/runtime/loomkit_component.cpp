/*
 * Adds a component to GameEntry on Awake and removes it in OnDestroy, and again in the destructor
 * for an object deleted without OnDestroy.
 */
#include "framework/runtime/loomkit_component.h"

#include "framework/runtime/game_entry.h"

namespace LoomkitRuntime {

LoomkitComponent::~LoomkitComponent() { GameEntry::UnregisterComponent(this); }

// An override has to call this, or GameEntry does not learn of the component.
void LoomkitComponent::Awake() { GameEntry::RegisterComponent(this); }

void LoomkitComponent::OnDestroy() { GameEntry::UnregisterComponent(this); }

}  // namespace LoomkitRuntime

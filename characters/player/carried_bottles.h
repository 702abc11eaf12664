#pragma once

#include <vector>

#include "framework/runtime/entity/entity_handle.h"

namespace engine {
class Transform;
}

class IAddSharmpooInterface;
class ISharmpooProviderInterface;
class SharmpooEntity;

// The shampoo bottles a character (the player or an employee) holds in its carry slots: slot i
// holds the i-th bottle, the last one is handed over first.
namespace CarriedBottles {

using List = std::vector<LoomkitRuntime::EntityHandle<SharmpooEntity>>;

// The entities config row of the bottle.
inline constexpr const char* ConfigName = "Sharmpoo";

// A new bottle appears at the provider's spawn point and jumps into the next free slot.
// False, with nothing taken, when every slot (at most maxCount) is taken or none can be shown.
bool TakeFrom(List& bottles, const ISharmpooProviderInterface& provider,
              const std::vector<engine::Transform*>& slots, int maxCount);

// The last bottle goes to the receiver; one hidden by someone else meanwhile is just gone.
void HandLastTo(List& bottles, IAddSharmpooInterface& receiver);

}  // namespace CarriedBottles

/*
 * Moves bottles in and out of a carry list: taking shows a new bottle entity and sends it jumping
 * into its slot, handing over pops the newest one and passes it on.
 */
#include "characters/player/carried_bottles.h"

#include <any>

#include "characters/player/sharmpoo_entity.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/spawn_data.h"

namespace CarriedBottles {

bool TakeFrom(List& bottles, const ISharmpooProviderInterface& provider,
              const std::vector<engine::Transform*>& slots, int maxCount) {
    // The list size doubles as the index of the next free slot: with one bottle held the new one
    // goes to slots[1], and with maxCount 2 a third is refused.
    const std::size_t slot = bottles.size();
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    engine::Transform* spawnPoint = provider.SharmpooSpawn();
    if (slot >= static_cast<std::size_t>(maxCount) || slot >= slots.size() ||
        slots[slot] == nullptr || entities == nullptr || spawnPoint == nullptr)
        return false;
    engine::Transform* parent = slots[slot];
    auto* spawn = SpawnData::Create<SpawnData>(TransformStruct(*spawnPoint));
    auto* bottle =
        entities->ShowEntityFormConfig<SharmpooEntity>(ConfigName, parent, std::any(spawn));
    // Without an entity to keep the spawn record it is released here, and the list stays as it
    // was.
    if (bottle == nullptr) {
        Loomkit::ReferencePool::Release(spawn);
        return false;
    }
    bottle->JumpToPlace(TransformStruct(engine::Vector3::zero(), parent->LocalEulerAngles()),
                        IPickUpInterface::Space::Self, nullptr);
    bottles.emplace_back(bottle);
    return true;
}

void HandLastTo(List& bottles, IAddSharmpooInterface& receiver) {
    if (bottles.empty()) return;
    SharmpooEntity* bottle = bottles.back().Get();
    // Removed before the null check, so a stale handle leaves the list as well.
    bottles.pop_back();
    if (bottle != nullptr) receiver.AddSharmpoo(bottle);
}

}  // namespace CarriedBottles

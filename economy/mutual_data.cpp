/*
 * Switches a group of scene objects on and off together, with HideAll and ShowObj both running
 * through SetAllAction, which skips null entries.
 */
#include "economy/mutual_data.h"

#include "engine/core/game_object.h"
#include "framework/core/pool/reference_pool.h"

MutualData* MutualData::Create(std::vector<engine::GameObject*> objects) {
    auto* data = Loomkit::ReferencePool::Acquire<MutualData>();
    data->m_Mutuals = std::move(objects);
    return data;
}

void MutualData::HideAll() {
    SetAllAction([](engine::GameObject* object) { object->SetActive(false); });
}

void MutualData::ShowObj(const engine::GameObject* node) {
    // If node is null or not in the set, no object matches and the whole set ends up hidden.
    SetAllAction([node](engine::GameObject* object) { object->SetActive(object == node); });
}

void MutualData::SetAllAction(const std::function<void(engine::GameObject*)>& action) {
    for (engine::GameObject* object : m_Mutuals) {
        if (object) action(object);
    }
}

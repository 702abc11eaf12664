/*
 * Takes a WorldData from the reference pool and sets its world number.
 */
#include "scene/world_data.h"

#include "framework/core/pool/reference_pool.h"

WorldData* WorldData::Create(int worldId) {
    auto* data = Loomkit::ReferencePool::Acquire<WorldData>();
    data->WorldID = worldId;
    return data;
}

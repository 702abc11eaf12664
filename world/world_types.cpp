/*
 * Registers DataWorld as a Loomkit::Data type under a fixed string key.
 */
#include "world/world_types.h"

#include "engine/core/type_registry.h"
#include "world/data_world.h"

void WorldTypes::Register() {
    engine::TypeRegistry::Register<DataWorld, Loomkit::Data>("DataWorld");
}

#pragma once

#include "framework/core/pool/i_reference.h"

// The user data of a shown world entity: the number of the world it stands for. The entity
// returns it to the pool when it hides.
class WorldData final : public Loomkit::IReference {
public:
    int WorldID = 0;

    static WorldData* Create(int worldId);
    void Clear() override { WorldID = 0; }
};

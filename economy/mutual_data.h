#pragma once

#include <functional>
#include <vector>

#include "framework/core/pool/i_reference.h"

namespace engine {
class GameObject;
}

// A set of scene objects of which at most one is shown at a time. Pooled; holds the objects
// without owning them.
class MutualData final : public Loomkit::IReference {
public:
    static MutualData* Create(std::vector<engine::GameObject*> objects);

    const std::vector<engine::GameObject*>& Mutuals() const { return m_Mutuals; }

    void HideAll();
    // Shows `node` and hides every other object of the set.
    void ShowObj(const engine::GameObject* node);
    void SetAllAction(const std::function<void(engine::GameObject*)>& action);

    void Clear() override { m_Mutuals.clear(); }

private:
    std::vector<engine::GameObject*> m_Mutuals;
};

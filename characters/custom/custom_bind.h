#pragma once

#include <vector>

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

// The parts of a customer's model, found under the holder's "Model" node: the eyes, the
// face mask and the hairstyles (uncut ones, the wet look after a wash, cut ones).
class CustomBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::GameObject* OpenEye = nullptr;
    engine::GameObject* CloseEye = nullptr;
    // The face mask.
    engine::GameObject* mianmo = nullptr;
    engine::GameObject* WaitHair = nullptr;
    std::vector<engine::GameObject*> CutBeforeHairList;
    std::vector<engine::GameObject*> CutAfterHairList;

    void GetBindInfoByPath() override;
};

#pragma once

#include <vector>

#include "framework/runtime/entity/bind_mon_behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The tip bubble over a customer's head (on its WorkUI node): the washing and mask tips, the
// face tip with its faces, and the progress fill (scaled along x from 0 to 1).
class CustomTipUibind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::GameObject* WashTip = nullptr;
    engine::GameObject* MaskTip = nullptr;
    engine::GameObject* FaceTip = nullptr;
    engine::Transform* Progress = nullptr;
    // The faces under FaceTip, by the name they start with: "Happy", "Wait", "Angry".
    std::vector<engine::GameObject*> WorkFinishFaceList;
    std::vector<engine::GameObject*> WaitLineFaceList;
    std::vector<engine::GameObject*> AngleFaceList;

    void GetBindInfoByPath() override;
    // Shows face (one of the lists' entries) alone under FaceTip.
    void ShowFaceImage(const engine::GameObject* face);
    void SetProgress(float progress);
};

#pragma once

#include "engine/core/behaviour.h"

// The start scene's main camera, looking down on the salon at about 50 degrees through a
// virtual follow camera with an orthographic lens (the UI component brings the UI camera).
class SceneCameras final : public engine::Behaviour {
public:
    void Awake() override;
};

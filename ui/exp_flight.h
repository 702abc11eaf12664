#pragma once

namespace engine {
class Transform;
}

// Lets build experience fly from a point of the salon to the main screen's experience icon
// while the main screen is open (the scene asks through WorldSceneHooks::FlyBuildExp).
class ExpFlight {
public:
    static void Attach(void* sender, engine::Transform* expIcon);
    static void Detach();
};
